#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A label's text laid out in window pixels at one font size: its words placed on lines
// (wrapped at the label's width, aligned in it as the label says), top line first.
struct LaidOutText {
    // A word (a run of characters without spaces) in one face.
    struct Word {
        std::string text;
        bool bold = false;
        // The word's left edge from the left of the box, and its line from the top.
        int x = 0;
        int line = 0;
    };

    std::vector<Word> words;
    int pixelSize = 0;
    // Lines, counting empty ones a line break makes; 0 for a label without text.
    int lineCount = 0;
    // The widest line.
    int width = 0;
    // What the lines are aligned in: the wrapping width, or the widest line without one.
    int boxWidth = 0;
    // From one line's top to the next one's.
    int lineSkip = 0;
    // Changes whenever the layout does, so that a renderer sees a new label.
    std::uint64_t version = 0;

    [[nodiscard]] int Height() const { return lineSkip * lineCount; }
};

} // namespace Engine
