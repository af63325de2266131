/*
 * Supplies fixed arrangements of items as fractions of a shared area. Regular grids come from
 * Rows, which spaces items evenly and numbers the rows from the top; irregular faces are written
 * out by hand or patched together from grids. Dots and Sticks return an empty list for a count
 * they have no arrangement for, while CardPips falls back to one large centred pip.
 */
#include "tools/assets/PipLayout.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

// A grid of rows, each row a count of evenly spaced items, rows evenly spaced top to bottom.
std::vector<PipLayout::Pip> Rows(std::initializer_list<int> counts, double size, double top = 0.14, double bottom = 0.86,
                                 double left = 0.2, double right = 0.8)
{
    std::vector<PipLayout::Pip> pips;
    const int rows = static_cast<int>(counts.size());
    int row = 0;
    for (int count : counts) {
        // A single row sits in the middle, which also avoids dividing by zero. With the default
        // limits three rows land at 0.14, 0.5 and 0.86.
        const double y = rows == 1 ? 0.5 : top + (bottom - top) * row / (rows - 1);
        for (int i = 0; i < count; ++i) {
            // A lone item is centred whatever the left and right limits are; three items between
            // 0.2 and 0.8 go to 0.2, 0.5 and 0.8.
            const double x = count == 1 ? 0.5 : left + (right - left) * i / (count - 1);
            pips.push_back({{x, y}, size, row});
        }
        ++row;
    }
    return pips;
}

} // namespace

std::vector<PipLayout::Pip> PipLayout::Dots(int n)
{
    switch (n) {
    case 1:
        return {{{0.5, 0.5}, 0.86, 0}};
    case 2:
        return Rows({1, 1}, 0.48, 0.25, 0.75);
    case 3:
        return {{{0.2, 0.17}, 0.36, 0}, {{0.5, 0.5}, 0.36, 1}, {{0.8, 0.83}, 0.36, 2}};
    case 4:
        return Rows({2, 2}, 0.44, 0.25, 0.75, 0.25, 0.75);
    case 5: {
        auto p = Rows({2, 2}, 0.36, 0.2, 0.8, 0.2, 0.8);
        // The centre dot goes between the two pairs to keep the list in top-to-bottom order. That
        // moves the lower pair to indexes 3 and 4, and its row must then rise from 1 to 2.
        p.insert(p.begin() + 2, {{0.5, 0.5}, 0.36, 1});
        p[3].row = 2;
        p[4].row = 2;
        return p;
    }
    case 6:
        return Rows({2, 2, 2}, 0.34, 0.16, 0.84, 0.26, 0.74);
    case 7: {
        // The three slanting dots count as one row despite their different heights, so the grid of
        // four below is shifted to rows 1 and 2.
        std::vector<Pip> p = {{{0.18, 0.1}, 0.29, 0}, {{0.5, 0.2}, 0.29, 0}, {{0.82, 0.3}, 0.29, 0}};
        for (const Pip& q : Rows({2, 2}, 0.31, 0.6, 0.88, 0.27, 0.73))
            p.push_back({q.at, q.size, q.row + 1});
        return p;
    }
    case 8:
        return Rows({2, 2, 2, 2}, 0.27, 0.11, 0.89, 0.28, 0.72);
    case 9:
        return Rows({3, 3, 3}, 0.3, 0.15, 0.85, 0.17, 0.83);
    default:
        return {};
    }
}

std::vector<PipLayout::Pip> PipLayout::Sticks(int n)
{
    switch (n) {
    case 1:
        return {{{0.5, 0.5}, 0.5, 0}};
    case 2:
        return Rows({1, 1}, 0.22, 0.25, 0.75);
    case 3:
        return Rows({1, 2}, 0.22, 0.25, 0.75, 0.3, 0.7);
    case 4:
        return Rows({2, 2}, 0.22, 0.25, 0.75, 0.3, 0.7);
    case 5: {
        auto p = Rows({2, 2}, 0.21, 0.25, 0.75, 0.18, 0.82);
        p.push_back({{0.5, 0.5}, 0.21, 1});
        return p;
    }
    case 6:
        return Rows({3, 3}, 0.21, 0.25, 0.75, 0.18, 0.82);
    case 7: {
        // The single stick is centred above two rows of three, at heights 0.17, 0.5 and 0.83.
        auto p = Rows({1, 3, 3}, 0.2, 0.17, 0.83, 0.18, 0.82);
        return p;
    }
    case 8:
        return Rows({4, 4}, 0.18, 0.25, 0.75, 0.14, 0.86);
    case 9:
        return Rows({3, 3, 3}, 0.2, 0.17, 0.83, 0.18, 0.82);
    default:
        return {};
    }
}

std::vector<PipLayout::Pip> PipLayout::CardPips(int n)
{
    // The outer columns lie equally far from the middle one, 0.28 to either side.
    const double l = 0.22, m = 0.5, r = 0.78;
    const double s = 0.3;
    switch (n) {
    case 2:
        return {{{m, 0.08}, s, 0}, {{m, 0.92}, s, 1}};
    case 3:
        return {{{m, 0.08}, s, 0}, {{m, 0.5}, s, 1}, {{m, 0.92}, s, 2}};
    case 4:
        return {{{l, 0.08}, s, 0}, {{r, 0.08}, s, 0}, {{l, 0.92}, s, 1}, {{r, 0.92}, s, 1}};
    case 5:
        return {{{l, 0.08}, s, 0}, {{r, 0.08}, s, 0}, {{m, 0.5}, s, 1}, {{l, 0.92}, s, 2}, {{r, 0.92}, s, 2}};
    case 6:
        return {{{l, 0.08}, s, 0}, {{r, 0.08}, s, 0}, {{l, 0.5}, s, 1},
                {{r, 0.5}, s, 1},  {{l, 0.92}, s, 2}, {{r, 0.92}, s, 2}};
    case 7:
        // The extra pip sits halfway between the top and middle pairs, (0.08 + 0.5) / 2 = 0.29,
        // and counts with the top row.
        return {{{l, 0.08}, s, 0}, {{r, 0.08}, s, 0}, {{m, 0.29}, s, 0}, {{l, 0.5}, s, 1},
                {{r, 0.5}, s, 1},  {{l, 0.92}, s, 2}, {{r, 0.92}, s, 2}};
    case 8:
        // The second middle pip mirrors the first about the centre, 1 - 0.29 = 0.71, and belongs
        // to the bottom row.
        return {{{l, 0.08}, s, 0}, {{r, 0.08}, s, 0}, {{m, 0.29}, s, 0}, {{l, 0.5}, s, 1},
                {{r, 0.5}, s, 1},  {{m, 0.71}, s, 2}, {{l, 0.92}, s, 2}, {{r, 0.92}, s, 2}};
    case 9:
        // Five heights share three row numbers: 0.36 and 0.5 are both row 1, 0.64 and 0.92 both
        // row 2.
        return {{{l, 0.08}, s, 0}, {{r, 0.08}, s, 0}, {{l, 0.36}, s, 1}, {{r, 0.36}, s, 1}, {{m, 0.5}, s, 1},
                {{l, 0.64}, s, 2}, {{r, 0.64}, s, 2}, {{l, 0.92}, s, 2}, {{r, 0.92}, s, 2}};
    default:
        return {{{m, 0.5}, 0.7, 0}};
    }
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
