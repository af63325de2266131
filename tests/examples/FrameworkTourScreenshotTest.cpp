// The tour drawn for real (the SDL renderer on SDL's offscreen driver) on a landscape window
// and a phone-shaped surface, with its banner, then with the rating dialog and the news of a
// version over it. The pictures are written beside the test for a look (tour-<w>x<h>.png,
// tour-rating-<w>x<h>.png, tour-news-<w>x<h>.png).

#include "common/CommonStaticReset.h"
#include "common/crosspromotion/UICrossPromotionAdGroupPresenterBase.h"
#include "common/leaderboards/GameLeaderboard.h"
#include "common/rating/UIAskUserRatingOrFeedbackPresenter.h"
#include "common/settings/AppSettingsListener.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "examples/framework-tour/TourBuilder.h"
#include "examples/framework-tour/UIWhatIsNewPresenter.h"
#include "support/ScopedPlatform.h"
#include "support/ScratchFolder.h"
#include "support/StaticReset.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using Korvanel::Common::Utils::PreferencesHelper;
using Korvanel::Examples::FrameworkTour::TourBuilder;
using Korvanel::Examples::FrameworkTour::TourOptions;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A pixel's colour with two rough measures. Luma weighs red, green and blue 3:6:1 and stays within
// 0 to 255. The accent test wants strong red and green with weak blue, so (255, 200, 60) passes
// while white fails on its blue.
struct Rgb {
    int r, g, b;
    [[nodiscard]] int Luma() const { return (r * 3 + g * 6 + b) / 10; }
    [[nodiscard]] bool IsAccent() const { return r > 200 && g > 150 && b < 130; }
};

SurfacePtr Load(const std::string& png)
{
    // Gives an empty pointer when the file cannot be read, which callers must check before using
    // the surface.
    SurfacePtr loaded(IMG_Load(png.c_str()), &SDL_FreeSurface);
    if (!loaded)
        return loaded;
    // Converted to 32 bits a pixel because At reads each row as Uint32, whatever layout the PNG
    // was loaded in. The conversion makes a new surface, so the loaded one can be freed on return.
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
}

// The picture's pixel under a point of the root surface (UI units, origin lower left).
Rgb At(const SDL_Surface& s, const Engine::Canvas& canvas, Engine::Vector2 units)
{
    const Engine::Vector2 pixels = canvas.CanvasToScreen(units);
    const int x = std::clamp(static_cast<int>(pixels.x), 0, s.w - 1);
    // Screen points count upwards from the bottom while surface rows count down from the top. In a
    // picture 720 high, y = 0 is row 719; y = 720 would be row -1 and is clamped to 0, so a point
    // on the very edge still reads a pixel.
    const int y = std::clamp(s.h - 1 - static_cast<int>(pixels.y), 0, s.h - 1);
    // The pitch is in bytes and may include padding, so the row is stepped to through a byte
    // pointer before it is read as pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(row[x], s.format, &r, &g, &b);
    return { r, g, b };
}

Engine::Vector2 Centre(const Engine::GameObject& object)
{
    return object.Transform().WorldRect().Center();
}

// Installs an application, resources and text layout of its own as the current ones for a test and
// puts the former ones back. The members' order matters: the application's settings use the
// scratch folder and the platform, and each previous pointer is taken by an initialiser that
// installs the member just above it.
class FrameworkTourScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The final 0 keeps a value already set in the environment, so a different driver can be
        // chosen from outside. These must be set before SDL starts its video and audio.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
    FrameworkTourScreenshotTest()
    {
        Quillory::Testing::CommonStaticReset::All();
        Quillory::Testing::CommonStaticReset::CrossPromotion();
        Quillory::Testing::StaticReset::DeviceHelper();
    }
    ~FrameworkTourScreenshotTest() override
    {
        // The destructor's body runs before the members are destroyed, so the former objects are
        // current again while this fixture's own still exist.
        Engine::Application::SetCurrent(previousApplication);
        Engine::Resources::SetCurrent(previousResources);
        Engine::TextLayout::SetCurrent(previousText);
        Quillory::Testing::CommonStaticReset::All();
        Quillory::Testing::StaticReset::DeviceHelper();
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::Testing::ScratchFolder scratch;
    Engine::Application application { Engine::Application::Settings { scratch.Path() / "data", scratch.Path() / "cache", &platform.urls } };
    Engine::Application* previousApplication = Engine::Application::SetCurrent(&application);
    Engine::Resources assets { QUILLORY_TOUR_ASSETS_DIR };
    Engine::Resources* previousResources = Engine::Resources::SetCurrent(&assets);
    Engine::TextLayout text { Engine::FontFiles::Find(QUILLORY_TOUR_ASSETS_DIR) };
    Engine::TextLayout* previousText = Engine::TextLayout::SetCurrent(&text);
};

} // namespace

// Builds the tour afresh for each window shape and takes three pictures in turn: plain, with the
// rating dialog, and with the news. Layout is checked through the objects' rectangles, drawing
// through single pixels read back from the saved files.
TEST_F(FrameworkTourScreenshotTest, TheScreenTheBannerAndTheDialogFitBothShapes)
{
    // A player with records, whose settings of an earlier run switch the banner on; the
    // store of this run cannot be reached.
    PreferencesHelper::SetString(Korvanel::Common::Settings::Impl::AppSettingsListener::PreferencesKey,
        R"({"use_cases": [{"name": "show_cross_promotion", "enabled": true}]})");
    // Written once, before the loop: the resets at the top of each pass clear static state, and
    // both shapes are meant to find these stored values.
    PreferencesHelper::SetNullableLong(Korvanel::Common::Leaderboards::Impl::GameLeaderboard::HighestScoreKey, 812);
    PreferencesHelper::SetNullableLong(Korvanel::Common::Leaderboards::Impl::GameLeaderboard::TotalScoreKey, 2345);
    PreferencesHelper::SetNullableLong(Korvanel::Common::Leaderboards::Impl::GameLeaderboard::LowestTimeKey, 188);
    TourOptions options;
    options.settingsStore = Korvanel::Common::Settings::Impl::Http::AppSettingsStore("https://127.0.0.1:1", "korvanelgames");

    for (const auto& [width, height] : { std::pair { 1280, 720 }, std::pair { 1080, 1920 } }) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        Quillory::Testing::CommonStaticReset::All();
        Quillory::Testing::CommonStaticReset::CrossPromotion();
        // The backend's settings point to this screen, so it takes the new shape before the
        // backend and the tour are made.
        platform.screen = Engine::Screen(width, height, 96.0F);
        Engine::SdlBackend::Settings settings;
        settings.width = width;
        settings.height = height;
        settings.text = &text;
        settings.screen = &platform.screen;
        Engine::World world;
        Engine::SdlBackend backend(settings);
        world.SetBackend(&backend);
        Engine::HeadlessAudio audio(world);
        TourBuilder::Build(options);
        Engine::SdlRunner runner(world, backend);
        // Nothing here waits for the banner: it has to be up within these three frames, on the
        // stored settings alone.
        runner.RunFixedFrames(3);

        const auto& canvas = *Engine::Scene::FindObjectOfType<Engine::Canvas>();
        const auto* banners = Engine::Scene::FindObjectOfType<Korvanel::Common::CrossPromotion::Impl::UICrossPromotionAdGroupPresenterBase>();
        ASSERT_NE(banners->CurrentPresenter(), nullptr);
        // The strip that is measured and searched for its button is the presenter's first child,
        // not the presenter's own object.
        const Engine::GameObject& banner = banners->CurrentPresenter()->Object().Child(0);
        const Engine::Rect surface = Engine::Scene::Find("Canvas")->Transform().WorldRect();
        const Engine::Rect strip = banner.Transform().WorldRect();
        EXPECT_GE(strip.x, surface.x);
        EXPECT_LE(strip.Max().x, surface.Max().x);
        // Neither card reaches down into the banner.
        for (const char* card : { "Round", "Records" })
            EXPECT_GE(Engine::Scene::Find(card)->Transform().WorldRect().y, strip.Max().y) << card;

        const std::string shot = "tour-" + size + ".png";
        ASSERT_TRUE(backend.SaveScreenshot(shot));
        const SurfacePtr screen = Load(shot);
        ASSERT_TRUE(screen) << IMG_GetError();
        const Engine::GameObject* get = nullptr;
        // Looks only among this banner's children, so a button of the same name elsewhere in the
        // scene cannot be taken for it.
        for (std::size_t n = 0; n < banner.ChildCount(); ++n) {
            if (banner.Child(n).Name() == "Get")
                get = &banner.Child(n);
        }
        ASSERT_NE(get, nullptr);
        // Sampled 70 units to the right of the centre, where the button's fill is expected; the
        // centre itself could fall on a letter of its label.
        EXPECT_TRUE(At(*screen, canvas, Centre(*get) + Engine::Vector2 { 70.0F, 0.0F }).IsAccent()) << "the banner's button";
        EXPECT_TRUE(At(*screen, canvas, Centre(*Engine::Scene::Find("Play")) + Engine::Vector2 { 120.0F, 0.0F }).IsAccent());

        Engine::Scene::FindObjectOfType<Korvanel::Common::UI::Presenters::AskUserRatingOrFeedback::Impl::UIAskUserRatingOrFeedbackPresenter>()
            ->AskInitialFeedback({}, {}, {});
        // The dialog needs frames to be laid out and drawn before the picture is taken.
        runner.RunFixedFrames(3);
        const std::string dialogShot = "tour-rating-" + size + ".png";
        ASSERT_TRUE(backend.SaveScreenshot(dialogShot));
        const SurfacePtr dialog = Load(dialogShot);
        ASSERT_TRUE(dialog) << IMG_GetError();
        const Engine::GameObject* yes = Engine::Scene::Find("Primary");
        ASSERT_NE(yes, nullptr);
        EXPECT_TRUE(At(*dialog, canvas, Centre(*yes) + Engine::Vector2 { 100.0F, 0.0F }).IsAccent()) << "the dialog's yes";
        // The screen behind it is dimmed.
        const Engine::Vector2 corner { surface.x + 4.0F, surface.Max().y - 4.0F };
        // Reads the same point, 4 units in from the top left corner, in both pictures. Only the
        // difference counts, so the check does not depend on the background's exact colour.
        EXPECT_LT(At(*dialog, canvas, corner).Luma(), At(*screen, canvas, corner).Luma());

        // Closed before the news is shown, so that the dialog does not cover it in the third
        // picture.
        Engine::Scene::FindObjectOfType<Korvanel::Common::UI::Presenters::AskUserRatingOrFeedback::Impl::UIAskUserRatingOrFeedbackPresenter>()
            ->Dismiss();
        // Shown by a direct call with a version, so no earlier run with an older version has to be
        // played first.
        Engine::Scene::FindObjectOfType<Korvanel::Examples::FrameworkTour::UIWhatIsNewPresenter>()->Show("1.1.0");
        runner.RunFixedFrames(3);
        const std::string newsShot = "tour-news-" + size + ".png";
        ASSERT_TRUE(backend.SaveScreenshot(newsShot));
        const SurfacePtr news = Load(newsShot);
        ASSERT_TRUE(news) << IMG_GetError();
        EXPECT_TRUE(At(*news, canvas, Centre(*Engine::Scene::Find("GotIt")) + Engine::Vector2 { 90.0F, 0.0F }).IsAccent());
    }
}
