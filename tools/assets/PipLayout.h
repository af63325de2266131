#pragma once

#include "tools/assets/Point.h"

#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// Where the n items of a numbered face go, in fractions (0..1) of the area they share,
// with the size each may take (fraction of the area's width).
class PipLayout {
public:
    struct Pip {
        Point at;
        double size;
        int row; // which row the pip is in, top first (colours follow rows on some faces)
    };
    // The traditional arrangements of circles.
    static std::vector<Pip> Dots(int n);
    // Sticks: upright items, taller than wide.
    static std::vector<Pip> Sticks(int n);
    // Playing-card pip positions for 2..10 (two columns and a middle one).
    static std::vector<Pip> CardPips(int n);
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
