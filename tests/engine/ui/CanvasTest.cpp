// The root UI surface through screen size changes: its size in units for the game's scaler
// (1280 by 720, width and height matched by half), and SizeChanged raised once per change,
// in the input phase, before the frame's every-frame hooks.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Records the surface's size as every-frame hooks see it.
class SizeWatcher : public Component {
public:
    Canvas* canvas = nullptr;
    std::vector<Vector2> seen;

protected:
    void Update() override { seen.push_back(canvas->Size()); }
};

} // namespace

TEST(CanvasTest, TakesEachNewScreenSizeOnceBeforeTheFramesHooks)
{
    World world;
    world.SetScreenSize({ 1920.0F, 1080.0F });
    GameObject& surface = world.CreateObject("Canvas");
    auto& canvas = surface.AddComponent<Canvas>();
    canvas.SetReferenceResolution({ 1280.0F, 720.0F });
    canvas.SetMatchWidthOrHeight(0.5F);
    auto& watcher = surface.AddComponent<SizeWatcher>();
    watcher.canvas = &canvas;
    std::vector<Vector2> raised;
    [[maybe_unused]] const auto subscription = canvas.SizeChanged().Subscribe([&](const void* sender, const Base::EventArgs&) {
        EXPECT_EQ(sender, &canvas);
        raised.push_back(canvas.Size());
    });
    world.Frame(1.0F / 60.0F);
    EXPECT_EQ(canvas.Size(), Vector2(1280.0F, 720.0F));
    EXPECT_TRUE(raised.empty()) << "nothing changed since it was set up";

    const struct {
        Vector2 screen;
        Vector2 units;
    } cases[] = {
        { { 3840.0F, 2160.0F }, { 1280.0F, 720.0F } },
        { { 1080.0F, 1920.0F }, { 720.0F, 1280.0F } },
        { { 640.0F, 480.0F }, { 1108.51F, 831.38F } },
        { { 2560.0F, 1080.0F }, { 1478.02F, 623.54F } },
    };
    Vector2 last = canvas.Size();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + " by " + std::to_string(c.screen.y));
        raised.clear();
        watcher.seen.clear();
        world.SetScreenSize(c.screen);
        world.Frame(1.0F / 60.0F);
        world.Frame(1.0F / 60.0F);
        EXPECT_NEAR(canvas.Size().x, c.units.x, 0.01F);
        EXPECT_NEAR(canvas.Size().y, c.units.y, 0.01F);
        EXPECT_NEAR(canvas.ScaleFactor() * canvas.Size().x, c.screen.x, 0.01F);
        // Once for a new size in units; a larger window of the same shape only scales.
        EXPECT_EQ(raised.size(), canvas.Size() == last ? 0U : 1U);
        ASSERT_EQ(watcher.seen.size(), 2U);
        EXPECT_EQ(watcher.seen.front(), canvas.Size()) << "the first frame's hooks saw the new size";
        last = canvas.Size();
    }
}
