#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A text label with <b>bold</b> markup, a font size (UI units), a colour and an alignment.
// Not a raycast target by default, so a label on a button lets the press reach the button.
class Text : public Graphic {
public:
    Text()
        : Graphic(false)
    {
    }

    // As set, markup included.
    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // The styled runs, parsed once per change (renderers read them every frame).
    [[nodiscard]] const std::vector<TextRun>& Runs() const { return runs; }
    [[nodiscard]] std::string PlainText() const { return RichText::Plain(text); }

    [[nodiscard]] float FontSize() const { return fontSize; }
    void SetFontSize(float value)
    {
        fontSize = value;
        ++revision;
    }
    [[nodiscard]] TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value)
    {
        alignment = value;
        ++revision;
    }
    // Counts the changes of text, size and alignment, so that whatever depends on the
    // label's look (a panel sized to it) can tell at a glance that it must look again.
    [[nodiscard]] std::uint64_t Revision() const { return revision; }

private:
    std::string text;
    std::vector<TextRun> runs;
    float fontSize = 14.0F;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::uint64_t revision = 0;
};

} // namespace Engine
