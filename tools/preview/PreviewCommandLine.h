#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Preview {

// What quillory-preview was asked to do.
struct PreviewCommandLine {
    static constexpr long long MaxFrames = 10'000'000;

    bool help = false;
    // The game loop on the game's board instead of the previewer.
    bool play = false;
    // The game's assets folder; empty: the build's.
    std::string assets;
    // Writes the frame after `frames` frames as a PNG and ends.
    std::string screenshot;
    // Ends after this many frames; 0 runs until the window closes.
    long long frames = 0;
    int width = 0;
    int height = 0;
    // The first layout's seed and tile count, when given.
    std::optional<std::int32_t> seed;
    std::optional<std::int32_t> tiles;

    // The arguments after the program's name; on bad input none, with the reason in
    // `error`, one line.
    static std::optional<PreviewCommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();
};

} // namespace Korvanel::Games::Quillory::Tools::Preview
