// What a label wraps to, asked without a display: the layout the SDL renderer draws.

#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Engine;

namespace {

// Twice the 1080 by 1920 reference: two pixels per UI unit.
constexpr float Scale = 2.0F;
constexpr float FontSize = 20.0F;

class TextLayoutTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so `fonts` is filled before `layout` takes
    // it. The test's own face is opened at 20 * 2 = 40, the label's font size in pixels, so its
    // measurements can be compared with the layout's.
    TextLayoutTest()
        : fonts(FontFiles::Find(QUILLORY_ASSETS_DIR))
        , layout(fonts)
        , runner({ 1080.0F * Scale, 1920.0F * Scale })
    {
        canvas = &runner.GetWorld().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        face = TTF_OpenFont(fonts.regular.c_str(), static_cast<int>(FontSize * Scale));
    }
    // The body runs before the members are destroyed, so the face is closed while `layout` still
    // exists.
    ~TextLayoutTest() override { TTF_CloseFont(face); }

    // Adds a new child on each call, so labels from earlier cases stay on the canvas; each is
    // measured by itself.
    Text& Label(const std::string& text, float width, TextAnchor alignment = TextAnchor::UpperLeft)
    {
        GameObject& object = canvas->AddChild("Label");
        object.Transform().SetSizeDelta({ width, 200.0F });
        auto& label = object.AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(FontSize);
        label.SetAlignment(alignment);
        return label;
    }
    // In pixels, straight from the font renderer.
    int Width(const std::string& text) const
    {
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(face, text.c_str(), &width, &height);
        return width;
    }

    FontFiles fonts;
    TextLayout layout;
    HeadlessRunner runner;
    GameObject* canvas = nullptr;
    TTF_Font* face = nullptr;
};

TEST_F(TextLayoutTest, TellsLinesAndWidthInUiUnitsAsTheLabelIsDrawn)
{
    const int pair = Width("one two");
    const int all = Width("one two three");
    // A box wide enough for two words but not three, whatever the font's real widths. If the pair
    // took 140 pixels and all three words 240, the middle would be 190 pixels, or 95 units.
    const float between = static_cast<float>(pair + all) / 2.0F / Scale;
    const int skip = TTF_FontLineSkip(face);
    struct Case {
        std::string text;
        float boxWidth;
        int lines;
        int pixelWidth;
    };
    // Expected widths are those of the widest line. The trailing break in "one\ntwo\n" opens an
    // empty third line that still adds height, while an empty text has no lines and no height at
    // all.
    const Case cases[] = {
        { "one two three", between, 2, std::max(pair, Width("three")) },
        // No width: no wrapping.
        { "one two three", 0.0F, 1, all },
        // Spaces at the wrap are dropped; a line break starts a line of its own.
        { "one two     three", between, 2, std::max(pair, Width("three")) },
        { "one\ntwo\n", 0.0F, 3, std::max(Width("one"), Width("two")) },
        { "", 100.0F, 0, 0 },
    };
    for (const Case& c : cases) {
        const TextMetrics metrics = layout.Measure(Label(c.text, c.boxWidth));
        EXPECT_EQ(metrics.lineCount, c.lines) << c.text;
        EXPECT_FLOAT_EQ(metrics.width, static_cast<float>(c.pixelWidth) / Scale) << c.text;
        EXPECT_FLOAT_EQ(metrics.height, static_cast<float>(c.lines * skip) / Scale) << c.text;
    }
}

TEST_F(TextLayoutTest, LaysALabelOutAgainOnlyWhenItChanged)
{
    Text& label = Label("<b>Sounds</b> enabled", 300.0F, TextAnchor::MiddleCenter);
    // Asks for the layout again and returns its version. An equal number means the stored result
    // was reused, a different one that the label was laid out anew.
    auto version = [&] { return layout.Layout(label, Scale, 300.0F).version; };
    const auto first = version();
    runner.RunFrames(2);
    EXPECT_EQ(version(), first);
    label.SetText("Sounds disabled");
    const auto retexted = version();
    EXPECT_NE(retexted, first);
    label.SetFontSize(30.0F);
    EXPECT_NE(version(), retexted);
    // A wider box re-wraps; the centred words move with it.
    const int x = layout.Layout(label, Scale, 300.0F).words.front().x;
    // Centring puts half of the added 100 units to the left of a line, so its first word starts
    // further right. A layout reused from the narrower box would leave x unchanged.
    EXPECT_GT(layout.Layout(label, Scale, 400.0F).words.front().x, x);
}

} // namespace
