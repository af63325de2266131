/*
 * Maps a type's group number onto a suit and rank by fixed ranges, and builds the sortable file
 * stem for its picture.
 */
#include "tools/assets/TileFace.h"

#include <cstdio>
#include <stdexcept>

namespace Korvanel::Games::Quillory::Tools::Assets {

TileFace TileFace::Of(const Model::Type& type)
{
    const int g = type.GroupId();
    // The dragons sit just below each numbered run, so dividing by 10 gives their ranks 0, 1 and
    // 2.
    if (g == 0 || g == 10 || g == 20)
        return {Suit::Dragon, g / 10};
    if (g >= 1 && g <= 9)
        return {Suit::Bamboo, g};
    if (g >= 11 && g <= 19)
        return {Suit::Dots, g - 10};
    if (g >= 21 && g <= 29)
        return {Suit::Characters, g - 20};
    if (g >= 30 && g <= 33)
        return {Suit::Wind, g - 30};
    // All seasons share one group, so the rank comes from the subtile id instead.
    if (g == 34)
        return {Suit::Season, type.SubtileId()};
    if (g == 35)
        return {Suit::Flower, type.SubtileId()};
    throw std::invalid_argument("no picture for the face \"" + type.Name() + "\"");
}

std::string TileFace::FileStem(int index, const Model::Type& type)
{
    char number[8];
    std::snprintf(number, sizeof number, "%02d-", index);
    std::string stem = number;
    for (char c : type.Name())
        if (c != ' ')
            stem += c;
    return stem;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
