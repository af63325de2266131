#pragma once

namespace Engine {

// The room a label's text takes, in the label's UI units, as it is drawn.
struct TextMetrics {
    int lineCount = 0;
    // The widest line.
    float width = 0.0F;
    // All lines, from the top of the first to the bottom of the last.
    float height = 0.0F;
};

} // namespace Engine
