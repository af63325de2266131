/*
 * Splits markup into bold and plain runs in one pass, and gets plain text by joining those runs,
 * so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

namespace Engine {

std::vector<TextRun> RichText::Parse(std::string_view markup)
{
    std::vector<TextRun> runs;
    int boldDepth = 0;
    auto append = [&](char ch) {
        const bool bold = boldDepth > 0;
        // A run opens on a character, not on a tag, so an empty bold pair leaves the text around
        // it in one run.
        if (runs.empty() || runs.back().bold != bold)
            runs.push_back(TextRun { {}, bold });
        runs.back().text.push_back(ch);
    };
    for (std::size_t i = 0; i < markup.size();) {
        const std::string_view rest = markup.substr(i);
        if (rest.starts_with("<b>")) {
            ++boldDepth;
            i += 3;
        } else if (rest.starts_with("</b>") && boldDepth > 0) {
            --boldDepth;
            i += 4;
        } else {
            append(markup[i]);
            ++i;
        }
    }
    return runs;
}

std::string RichText::Plain(std::string_view markup)
{
    std::string plain;
    for (const TextRun& run : Parse(markup))
        plain += run.text;
    return plain;
}

} // namespace Engine
