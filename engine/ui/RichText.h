#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// The markup text labels understand: <b>...</b> for bold, nestable. Any other '<' is text,
// and an unclosed <b> runs to the end.
class RichText {
public:
    // The runs in order, adjacent runs of the same style merged; line breaks stay in the text.
    static std::vector<TextRun> Parse(std::string_view markup);
    // The text without markup.
    static std::string Plain(std::string_view markup);
};

} // namespace Engine
