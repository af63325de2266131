#pragma once

#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// The Christmas theme's sound: three loops of public-domain carols at 128 beats per
// minute, and three short effects. Samples are mono at 44.1 kHz in -1..1.
class ChristmasAudio {
public:
    static constexpr double BeatSeconds = 60.0 / 128.0;
    // 1: Jingle Bells, 2: We Wish You a Merry Christmas, 3: Deck the Halls.
    static std::vector<float> Music(int track);
    static std::vector<float> TileSelected();
    static std::vector<float> TilesMatched();
    static std::vector<float> GameCompleted();
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
