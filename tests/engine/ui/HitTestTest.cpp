/*
 * Checks which graphic and button a point on a canvas reaches, when a press becomes a click, and
 * the layout and text rules beneath that. Board supplies two overlapping buttons, and HitAt turns
 * a raycast and the button lookup into a short string that the cases compare. The click test feeds
 * an InputState to the canvas by hand, one HandleInput per simulated frame. The remaining tests
 * build their own objects and cover canvas scaling, anchored rectangles and bold markup.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Engine;

namespace {

// A 1080 by 1920 surface with two overlapping 200-unit buttons: "Under" centred at
// (500, 500) and "Over", drawn later, centred at (600, 500).
struct Board {
    World world;
    GameObject* canvas = nullptr;
    GameObject* under = nullptr;
    GameObject* over = nullptr;
    std::string clicked;

    Board()
    {
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        under = &MakeButton("Under", { 500.0F, 500.0F });
        over = &MakeButton("Over", { 600.0F, 500.0F });
    }

    // Both anchors sit at the surface's zero corner, so the anchored position is the centre in
    // surface units. "Under" spans x from 400 to 600 and "Over" from 500 to 700, both with y from
    // 400 to 600; they overlap for x between 500 and 600.
    GameObject& MakeButton(const std::string& name, Vector2 centre)
    {
        GameObject& b = canvas->AddChild(name);
        b.Transform().SetAnchors(Vector2::Zero(), Vector2::Zero());
        b.Transform().SetSizeDelta({ 200.0F, 200.0F });
        b.Transform().SetAnchoredPosition(centre);
        b.AddComponent<Image>();
        (void)b.AddComponent<Button>().OnClick().Subscribe([this, name] { clicked += name + ";"; });
        return b;
    }

    // Gives "-" for no hit, "Over->Over" for a graphic and the button that takes the press, and
    // the graphic's name alone when no button does.
    std::string HitAt(Vector2 p)
    {
        Graphic* g = HitTester::Raycast(*canvas, p);
        if (g == nullptr)
            return "-";
        Button* b = HitTester::ButtonFor(*g);
        return g->Object().Name() + (b == nullptr ? "" : "->" + b->Object().Name());
    }
};

// An image that is drawn only in the left half of its rectangle.
class LeftHalf final : public Image {
public:
    // The middle line itself does not count: for a rectangle from 500 to 700, 599 is inside and
    // 600 is not.
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 point, const Rect& rect) const override
    {
        return point.x < rect.x + rect.width * 0.5F;
    }
};

} // namespace

TEST(HitTest, APressBesideAShapedGraphicReachesWhatShowsThere)
{
    Board b;
    // The plain image would accept the whole rectangle, so it is switched off and the shaped one
    // becomes the object's target. The button stays on the same object.
    b.over->GetComponent<Image>()->SetEnabled(false);
    b.over->AddComponent<LeftHalf>();
    // The overlap of the two lies in the left half of "Over".
    EXPECT_EQ(b.HitAt({ 580.0F, 500.0F }), "Over->Over");
    // Its right half lets the press through to "Under" where they overlap, and to nothing
    // beyond.
    b.over->Transform().SetAnchoredPosition({ 450.0F, 500.0F });
    // "Over" now spans 350 to 550 and accepts points up to 450. 520 lies in its right half and
    // falls to "Under", while 440 lies in its left half and hits "Over", although "Under" reaches
    // there too.
    EXPECT_EQ(b.HitAt({ 520.0F, 500.0F }), "Under->Under");
    EXPECT_EQ(b.HitAt({ 440.0F, 500.0F }), "Over->Over");
    b.over->Transform().SetAnchoredPosition({ 700.0F, 500.0F });
    // "Over" spans 600 to 800 here and accepts points below 700, and "Under" ends at 600, so
    // nothing takes 750.
    EXPECT_EQ(b.HitAt({ 750.0F, 500.0F }), "-");
}

TEST(HitTest, TopMostTargetInDrawingOrder)
{
    struct Case {
        const char* name;
        std::function<void(Board&)> change;
        Vector2 point;
        const char* expected;
    };
    // Rotated by 45 degrees, "Under" reaches 100 * 1.414, about 141, along each axis. The point
    // (415, 415) is 85 + 85 = 170 from the centre counted along both axes, so it misses, though
    // the unrotated square contains it. At half scale the button spans 450 to 550, which leaves
    // 420 outside.
    const Case cases[] = {
        { "only the lower one", nullptr, { 420.0F, 500.0F }, "Under->Under" },
        { "the later child is on top", nullptr, { 550.0F, 500.0F }, "Over->Over" },
        { "moved to the first place it goes below", [](Board& b) { b.over->SetAsFirstSibling(); }, { 550.0F, 500.0F },
            "Under->Under" },
        { "nothing there", nullptr, { 50.0F, 50.0F }, "-" },
        { "hidden objects are not hit", [](Board& b) { b.over->SetActive(false); }, { 550.0F, 500.0F }, "Under->Under" },
        { "a non-interactable button swallows the click",
            [](Board& b) { b.over->GetComponent<Button>()->SetInteractable(false); }, { 550.0F, 500.0F }, "Over" },
        { "a modal overlay blocks what lies below",
            [](Board& b) {
                // The overlay's colour is fully clear and it still blocks: visibility of the
                // colour plays no part in the hit. It has no button, so the result is its name
                // alone.
                GameObject& overlay = b.canvas->AddChild("Overlay");
                overlay.Transform().Stretch();
                overlay.AddComponent<Image>().SetColor(Color::Clear());
            },
            { 550.0F, 500.0F }, "Overlay" },
        { "a group that does not block lets clicks through",
            [](Board& b) { b.over->AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, { 550.0F, 500.0F },
            "Under->Under" },
        { "a label on a button passes the press to the button",
            [](Board& b) {
                // The text is made a raycast target so that it is hit itself; the button is then
                // found on its parent.
                GameObject& label = b.over->AddChild("Label");
                label.Transform().Stretch();
                label.AddComponent<Text>().SetRaycastTarget(true);
            },
            { 600.0F, 500.0F }, "Label->Over" },
        { "a disabled graphic is not a target", [](Board& b) { b.over->GetComponent<Image>()->SetEnabled(false); },
            { 550.0F, 500.0F }, "Under->Under" },
        { "rotation is honoured: a diamond misses its bounding corner",
            [](Board& b) { b.under->Transform().SetRotation(45.0F); }, { 415.0F, 415.0F }, "-" },
        { "scale is honoured", [](Board& b) { b.under->Transform().SetLocalScale({ 0.5F, 0.5F }); }, { 420.0F, 500.0F },
            "-" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, since the changes move, hide or disable its objects.
        Board board;
        // An empty function tests as false; such a case uses the board as built.
        if (c.change)
            c.change(board);
        EXPECT_EQ(board.HitAt(c.point), c.expected);
    }
}

TEST(HitTest, ClickNeedsPressAndReleaseOnTheSameButton)
{
    Board board;
    board.world.Frame(0.1F);
    InputState& input = board.world.Input();
    // Press on Under, release on Over: no click.
    input.SetPointerPosition({ 420.0F, 500.0F });
    input.SetPointerButton(0, true);
    board.canvas->GetComponent<Canvas>()->HandleInput(input);
    // Starts a new input frame, so the press counts as an earlier event and the release as a new
    // one. Without it both would fall in the same frame.
    input.BeginFrame(0.1F);
    input.SetPointerPosition({ 650.0F, 500.0F });
    input.SetPointerButton(0, false);
    board.canvas->GetComponent<Canvas>()->HandleInput(input);
    EXPECT_EQ(board.clicked, "");
    // A touch that begins and ends on Over clicks it.
    input.BeginFrame(0.1F);
    input.TouchDown(1, { 650.0F, 500.0F });
    board.canvas->GetComponent<Canvas>()->HandleInput(input);
    input.BeginFrame(0.1F);
    // The finger has moved by 10 units each way but is still over the same button, so the touch
    // counts as a click.
    input.TouchUp(1, { 660.0F, 510.0F });
    board.canvas->GetComponent<Canvas>()->HandleInput(input);
    EXPECT_EQ(board.clicked, "Over;");
}

TEST(Canvas, ScalerTurnsPixelsIntoUnits)
{
    struct Case {
        Vector2 screen;
        float match;
        float scale;
        Vector2 size;
    };
    // The results follow from a 1080 by 1920 reference: match 0 takes the width ratio, 1 the
    // height ratio. In the last case the ratios are 2 and 0.5, and the half-way match multiplies
    // their square roots to get 1; a plain average would give 1.25. Size is the screen divided by
    // that scale, as in 1080 / 2 = 540 and 3840 / 2 = 1920.
    const Case cases[] = {
        { { 1080.0F, 1920.0F }, 0.0F, 1.0F, { 1080.0F, 1920.0F } },
        { { 540.0F, 960.0F }, 0.0F, 0.5F, { 1080.0F, 1920.0F } },
        { { 1080.0F, 1080.0F }, 0.0F, 1.0F, { 1080.0F, 1080.0F } },
        { { 1080.0F, 3840.0F }, 1.0F, 2.0F, { 540.0F, 1920.0F } },
        { { 2160.0F, 960.0F }, 0.5F, 1.0F, { 2160.0F, 960.0F } },
    };
    for (const Case& c : cases) {
        World world;
        world.SetScreenSize(c.screen);
        GameObject& object = world.CreateObject("Canvas");
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetMatchWidthOrHeight(c.match);
        // Read without running a frame: scale and size follow the screen and match settings at
        // once.
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(canvas.Size().x, c.size.x);
        EXPECT_FLOAT_EQ(canvas.Size().y, c.size.y);
        const Rect r = object.Transform().WorldRect();
        EXPECT_FLOAT_EQ(r.x, 0.0F);
        EXPECT_FLOAT_EQ(r.width, c.size.x);
    }
}

TEST(RectTransform, AnchorsPivotsAndOffsets)
{
    World world;
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = canvas.AddChild("Panel");
    RectTransform& t = panel.Transform();
    t.Stretch();
    t.SetOffsetMin({ 10.0F, 20.0F });
    t.SetOffsetMax({ -30.0F, -40.0F });
    // Offsets move the edges of the stretched rectangle, so a negative maximum pulls the far edge
    // inwards: width 1080 - 10 - 30 = 1040, height 1920 - 20 - 40 = 1860.
    EXPECT_EQ(t.WorldRect(), (Rect { 10.0F, 20.0F, 1040.0F, 1860.0F }));

    GameObject& tile = panel.AddChild("Tile");
    RectTransform& u = tile.Transform();
    // The pivot is the tile's upper left corner, the point that the local position places.
    u.SetPivot({ 0.0F, 1.0F });
    u.SetSize({ 100.0F, 50.0F });
    u.SetLocalPosition({ 5.0F, 6.0F }); // relative to the panel's centre
    EXPECT_FLOAT_EQ(u.LocalPosition().x, 5.0F);
    // The panel's centre is (10 + 520, 20 + 930) = (530, 950), which puts the pivot at (535, 956).
    // The tile hangs down from there, so its lower edge is at 956 - 50 = 906.
    EXPECT_EQ(u.WorldRect(), (Rect { 535.0F, 906.0F, 100.0F, 50.0F }));
    EXPECT_EQ(u.Size(), (Vector2 { 100.0F, 50.0F }));
}

TEST(RichText, BoldMarkup)
{
    EXPECT_EQ(RichText::Parse("<b>OH YEAH!</b>\nwell done"),
        (std::vector<TextRun> { { "OH YEAH!", true }, { "\nwell done", false } }));
    // Nested tags are counted: the first closing tag leaves the outer bold in force, and
    // neighbouring bold pieces join into one run.
    EXPECT_EQ(RichText::Parse("a<b>b<b>c</b>d</b>e"),
        (std::vector<TextRun> { { "a", false }, { "bcd", true }, { "e", false } }));
    // A lone "<", a closing tag with nothing open and an unknown tag all stay in the text as
    // typed.
    EXPECT_EQ(RichText::Plain("1 < 2 </b> <i>"), "1 < 2 </b> <i>");
    // A tag left open keeps the rest of the text bold, and the text is not lost.
    EXPECT_EQ(RichText::Parse("<b>open"), (std::vector<TextRun> { { "open", true } }));
    // Made without an object or a world: parsing the markup needs neither.
    Text text;
    text.SetText("<b>T</b>");
    EXPECT_EQ(text.Runs().size(), 1U);
    EXPECT_EQ(text.PlainText(), "T");
}
