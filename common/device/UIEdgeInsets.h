/*
 * Holds one distance for each of four edges, zero unless set.
 */
#pragma once

namespace Korvanel::Common::Device {

struct UIEdgeInsets {
    float Top = 0.0F;
    float Bottom = 0.0F;
    float Left = 0.0F;
    float Right = 0.0F;
};

} // namespace Korvanel::Common::Device
