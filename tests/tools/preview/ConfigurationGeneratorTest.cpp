// The previewer's settings, kept in range after a change, and its two views of a layout.

#include "engine/core/GameObject.h"
#include "engine/core/InputState.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "model/Configuration.h"
#include "model/PerlinNoiseConfigurationGenerator.h"
#include "tools/preview/ConfigurationDisplayer.h"
#include "tools/preview/ConfigurationGenerator.h"
#include "tools/preview/PreviewScene.h"
#include "tools/preview/PreviewSettingsPanel.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace Korvanel::Games::Quillory::Tools::Preview;
using Korvanel::Games::Quillory::Model::Configuration;
using Korvanel::Games::Quillory::Model::Position;

namespace {

// The setters are all called before the single OnValidate, so each case checks the settings
// corrected together. A new generator for each case keeps values from carrying over.
TEST(ConfigurationGeneratorTest, OnValidateCorrectsEachSetting)
{
    struct Case {
        int tiles, width, height, octaves;
        float lacunarity;
        int wantTiles, wantWidth, wantHeight, wantOctaves;
        float wantLacunarity;
    };
    // A tile count divisible by four is kept, 0 included, while 30 and -6 both become 32. Width
    // and height are raised to at least 1, octaves to at least 0 and lacunarity to at least 1;
    // values already in range stay as they are.
    const Case cases[] = {
        { 30, 12, 8, 3, 2.0F, 32, 12, 8, 3, 2.0F },
        { 36, 12, 8, 3, 2.0F, 36, 12, 8, 3, 2.0F },
        { 0, 0, -3, -1, 0.5F, 0, 1, 1, 0, 1.0F },
        { -6, 1, 1, 0, 1.0F, 32, 1, 1, 0, 1.0F },
    };
    for (const Case& c : cases) {
        ConfigurationGenerator generator;
        generator.SetNumberOfTiles(c.tiles);
        generator.SetWidth(c.width);
        generator.SetHeight(c.height);
        generator.SetOctaves(c.octaves);
        generator.SetLacunarity(c.lacunarity);
        generator.OnValidate();
        EXPECT_EQ(generator.NumberOfTiles(), c.wantTiles) << c.tiles;
        EXPECT_EQ(generator.Width(), c.wantWidth);
        EXPECT_EQ(generator.Height(), c.wantHeight);
        EXPECT_EQ(generator.Octaves(), c.wantOctaves);
        EXPECT_EQ(generator.Lacunarity(), c.wantLacunarity);
    }
}

TEST(ConfigurationDisplayerTest, CubesOfALayoutAreCentredOnTheOriginWithHigherLayersTowardsTheViewer)
{
    // The layout spans x from 1 to 21 and y from 0 to 8, so its centre is (11, 4). The corner (1,
    // 0) therefore lands on (-10, -4), the corner (21, 8) on (10, 4), and the tile at the centre
    // on (0, 0). Layer 1 goes to z = -1, which is towards the viewer.
    const Configuration layout({ Position(1, 0, 0), Position(21, 8, 0), Position(11, 4, 1), Position(3, 2, 0) });
    const Configuration::Data data = layout.MakeData();
    const auto low = ConfigurationDisplayer::CubePosition(Position(1, 0, 0), data);
    const auto high = ConfigurationDisplayer::CubePosition(Position(21, 8, 0), data);
    const auto top = ConfigurationDisplayer::CubePosition(Position(11, 4, 1), data);
    EXPECT_EQ(low.x, -10.0F);
    EXPECT_EQ(low.y, -4.0F);
    EXPECT_EQ(high.x, 10.0F);
    EXPECT_EQ(high.y, 4.0F);
    EXPECT_EQ(top.x, 0.0F);
    EXPECT_EQ(top.y, 0.0F);
    EXPECT_EQ(top.z, -1.0F);
    EXPECT_EQ(low.z, 0.0F);
}

// The whole screen on the headless runner: the first layout is drawn in both views, and a
// change from the keyboard draws the new one in place of the old.
class PreviewSceneTest : public ::testing::Test {
protected:
    // The one frame lets the scene start and draw its first layout before a test looks at it. The
    // generator pointer refers to a component inside the runner's world, and the first test checks
    // that it was found.
    PreviewSceneTest()
    {
        Engine::GameObject& root = Engine::Scene::Instantiate(PreviewScene::Template(), runner.GetWorld().Root());
        generator = root.GetComponent<ConfigurationGenerator>();
        runner.RunFrames(1);
    }

    // Counts the children not marked as destroyed. Straight after a redraw the old tiles can still
    // be in the child list, so ChildCount alone would count them along with the new ones.
    [[nodiscard]] std::size_t LiveChildren(const char* path) const
    {
        const Engine::GameObject& board = driver.Get(path);
        std::size_t live = 0;
        for (std::size_t n = 0; n < board.ChildCount(); ++n)
            live += board.Child(n).IsDestroyed() ? 0 : 1;
        return live;
    }

    // Works the layout out afresh from the generator's settings at the time of the call, so it
    // must be called after a change to give the new size.
    [[nodiscard]] int Expected() const
    {
        return Korvanel::Games::Quillory::Model::PerlinNoiseConfigurationGenerator()
            .Configuration(generator->Seed(), generator->NumberOfTiles(), generator->Width(), generator->Height(),
                generator->NoiseScale(), generator->Octaves(), generator->Persistance(), generator->Lacunarity(),
                generator->Offset())
            .Size();
    }

    // The driver is built from the runner, and members are initialised in the order they are
    // declared, so the runner has to come first.
    Engine::HeadlessRunner runner { Engine::Vector2 { 1280.0F, 720.0F } };
    Engine::TestDriver driver { runner };
    ConfigurationGenerator* generator = nullptr;
};

TEST_F(PreviewSceneTest, BothViewsShowTheLayoutAndAKeyChangeRedrawsThemAtOnce)
{
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(Expected(), 144);
    EXPECT_EQ(LiveChildren("Preview/Area/Views/Board3D"), 144U);
    EXPECT_EQ(LiveChildren("Preview/Area/Views/BoardUI"), 144U);
    EXPECT_NE(driver.ReadText("Preview/Settings/Label").find("<b>> seed: 1</b>"), std::string::npos);

    // Down to the tile count, four fewer.
    runner.Backend().QueueKeyPress(Engine::KeyCode::DownArrow);
    // Each key gets a frame of its own, so that the selection has moved from the seed to the tile
    // count before the left arrow changes the selected value.
    runner.RunFrames(1);
    runner.Backend().QueueKeyPress(Engine::KeyCode::LeftArrow);
    runner.RunFrames(1);
    EXPECT_EQ(generator->NumberOfTiles(), 140);
    // The size comes from Expected rather than a fixed 140, so the check holds for whatever number
    // of tiles the model places for these settings.
    EXPECT_EQ(LiveChildren("Preview/Area/Views/Board3D"), static_cast<std::size_t>(Expected()));
    EXPECT_EQ(LiveChildren("Preview/Area/Views/BoardUI"), static_cast<std::size_t>(Expected()));
    EXPECT_NE(driver.ReadText("Preview/Settings/Label").find("<b>> tiles: 140</b>"), std::string::npos);
    // One more frame lets the destroyed tiles go, after which the plain ChildCount must match as
    // well.
    runner.RunFrames(1);
    EXPECT_EQ(driver.Get("Preview/Area/Views/BoardUI").ChildCount(), static_cast<std::size_t>(Expected()))
        << "the old tiles have left";
}

TEST_F(PreviewSceneTest, AMouseDragScrollsBothViewsAndCoastsToRest)
{
    Engine::RectTransform& views = driver.Get("Preview/Area/Views").Transform();
    const Engine::Vector2 start = views.AnchoredPosition();
    // Queues a pointer state for a frame counted from now. The position and button are captured by
    // value because the inner function runs later, inside RunFrames, when these parameters no
    // longer exist.
    auto pointer = [this](Engine::Vector2 at, bool down, int frame) {
        runner.Backend().Queue(
            [at, down](Engine::InputState& input) {
                input.SetPointerPosition(at);
                input.SetPointerButton(0, down);
            },
            frame);
    };
    pointer({ 800.0F, 360.0F }, true, 0);
    pointer({ 780.0F, 372.0F }, true, 1);
    pointer({ 760.0F, 384.0F }, true, 2);
    pointer({ 760.0F, 384.0F }, false, 3);
    runner.RunFrames(4);
    const Engine::Vector2 released = views.AnchoredPosition();
    // The pointer went from (800, 360) to (760, 384), so the content must have moved by -40 and
    // 24. The release is at the last dragged point and adds nothing.
    EXPECT_FLOAT_EQ(released.x - start.x, -40.0F) << "the content follows the pointer";
    EXPECT_FLOAT_EQ(released.y - start.y, 24.0F);

    runner.RunFrames(61);
    const Engine::Vector2 rest = views.AnchoredPosition();
    EXPECT_LT(rest.x, released.x) << "a flick coasts on";
    EXPECT_GT(rest.y, released.y);
    // The position must be exactly the same after 30 more frames, so even a slight remaining drift
    // would fail.
    runner.RunFrames(30);
    EXPECT_EQ(views.AnchoredPosition(), rest) << "and comes to rest within a second";
}

} // namespace
