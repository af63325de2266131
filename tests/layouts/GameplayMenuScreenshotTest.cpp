// The in-game menu drawn for real (the SDL renderer on SDL's offscreen driver), closed and
// open, over a theme with sounds and one without, on a landscape window and a phone-shaped
// surface. Every picture is written beside the test for a look
// (gameplay-menu-<theme>-<w>x<h>-<open|closed>.png).

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameplay/audio/AudioUseCase.h"
#include "gameplay/autohint/AutoHintIntervalsInSecondsFactory.h"
#include "gameplay/autohint/AutoHintUseCase.h"
#include "gameplay/menu/UIGameplayMenuPresenter.h"
#include "gameplay/themes/ThemeFactory.h"
#include "layouts/menu/GameplayMenuLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "model/TanzorSolitaire.h"
#include "support/BoardFixtures.h"
#include "support/Screenshots.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace Engine;
using namespace Engine::Testing;
using Korvanel::Games::Quillory::UIGameplayMenuPresenter;
using Korvanel::Games::Quillory::Layouts::GameplayMenuLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::Model::TanzorSolitaire;
using Korvanel::Games::Quillory::UseCases::Audio::Impl::AudioUseCase;
using namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;

namespace {

struct Shots {
    SurfacePtr closed { nullptr, &SDL_FreeSurface };
    SurfacePtr open { nullptr, &SDL_FreeSurface };
};

// A theme's background and a block of its tiles where a board would be, with the menu
// over them as a game leaves it: music off, sounds and hints on.
Shots Draw(ThemeFactory::Themes which, int width, int height)
{
    const auto theme = ThemeFactory::ToString(which);
    TextLayout text(FontFiles::Find(QUILLORY_ASSETS_DIR));
    struct Installed {
        TextLayout* previous;
        ~Installed() { TextLayout::SetCurrent(previous); }
    } installed { TextLayout::SetCurrent(&text) };
    SdlBackend::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.text = &text;
    World world;
    SdlBackend backend(settings);
    world.SetBackend(&backend);
    Resources assets(QUILLORY_ASSETS_DIR);

    GameObject& surface = world.CreateObject("Canvas");
    auto& canvas = surface.AddComponent<Canvas>();
    canvas.SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
    canvas.SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
    GameObject& background = surface.AddChild("Background");
    background.Transform().Stretch();
    background.AddComponent<Image>().SetPicture(assets.LoadPicture("Themes/" + theme + "/Background"));
    const auto tiles = assets.LoadAllPictures("Themes/" + theme + "/TileSet");
    GameObject& board = surface.AddChild("Board");
    board.Transform().SetSizeDelta({ 12 * 48.0F, 6 * 60.0F });
    for (int n = 0; n < 72 && !tiles.empty(); ++n) {
        GameObject& tile = board.AddChild("Tile");
        tile.Transform().SetAnchors({ 0.0F, 0.0F }, { 0.0F, 0.0F });
        tile.Transform().SetPivot({ 0.0F, 0.0F });
        tile.Transform().SetAnchoredPosition({ static_cast<float>(n % 12) * 48.0F, static_cast<float>(n / 12) * 60.0F });
        tile.Transform().SetSizeDelta({ 46.0F, 58.0F });
        tile.AddComponent<Image>().SetPicture(tiles[static_cast<std::size_t>(n * 5) % tiles.size()]);
    }
    auto* menu = Scene::Instantiate(GameplayMenuLayout::Template(), surface).GetComponent<UIGameplayMenuPresenter>();
    AudioUseCase audio(nullptr);
    audio.SetBackgroundMusicEnabled(false);
    TanzorSolitaire session(Quillory::Testing::BoardOf({ { { 0, 0, 0 }, 3 }, { { 2, 0, 0 }, 3 } }));
    AutoHintUseCase hints(AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(true), &session, nullptr);
    menu->SetAudioUseCase(&audio);
    menu->SetAutoHintUseCase(&hints);
    menu->HandleTheme(ThemeFactory::Get(which));

    const std::string name = "gameplay-menu-" + theme + "-" + std::to_string(width) + "x" + std::to_string(height);
    SdlRunner runner(world, backend);
    Shots shots;
    runner.RunFixedFrames(2);
    EXPECT_TRUE(backend.SaveScreenshot(name + "-closed.png"));
    shots.closed = LoadPicture(name + "-closed.png");
    menu->Open();
    runner.RunFixedFrames(20);
    EXPECT_TRUE(backend.SaveScreenshot(name + "-open.png"));
    shots.open = LoadPicture(name + "-open.png");
    menu->SetAutoHintUseCase(nullptr);
    menu->SetAudioUseCase(nullptr);
    return shots;
}

class GameplayMenuScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseOffscreenSdl(); }
};

TEST_F(GameplayMenuScreenshotTest, ClosedAndOpenOverAThemeWithAndWithoutSoundsAtBothSizes)
{
    for (const auto which : { ThemeFactory::Themes::Christmas, ThemeFactory::Themes::Classic }) {
        const std::string theme = ThemeFactory::ToString(which);
        const bool sounds = ThemeFactory::Get(which).AreSoundsAvailable();
        for (const auto& size : { std::pair { 1280, 720 }, std::pair { 1080, 1920 } }) {
            const int width = size.first;
            const int height = size.second;
            const Shots shots = Draw(which, width, height);
            ASSERT_TRUE(shots.closed && shots.open) << IMG_GetError();
            const std::string name = theme + " " + std::to_string(width) + "x" + std::to_string(height);
            // Window pixels per UI unit, and a point given in units from the lower left.
            const float unit = static_cast<float>(height) / (width > height ? 720.0F : 1280.0F);
            const auto at = [&](const SDL_Surface& s, float x, float y) {
                return At(s, static_cast<int>(x * unit), height - 1 - static_cast<int>(y * unit));
            };
            // The menu's button: dark in both, the light bars of its sign in the middle.
            EXPECT_LT(at(*shots.closed, 30.0F, 30.0F).Luma(), 40) << name;
            EXPECT_GT(at(*shots.closed, 56.0F, 56.0F).Luma(), 200) << name << ": the sign's middle bar";
            // The panel's side strip (beside its rows): the scene while closed, the dark
            // panel when open; the far corner is the same in both.
            const Rgb beside = at(*shots.open, 24.0F + 4.0F, 300.0F);
            EXPECT_LT(beside.Luma(), 40) << name;
            EXPECT_FALSE(Close(at(*shots.closed, 24.0F + 4.0F, 300.0F), beside)) << name;
            const float far = width > height ? 1200.0F : 680.0F;
            EXPECT_TRUE(Close(at(*shots.closed, far, 40.0F), at(*shots.open, far, 40.0F))) << name;
            // Light label text on the hints switch row, dimmer on the music switch where
            // the theme has no sounds.
            int lightestHints = 0;
            int lightestMusic = 0;
            const float panelTop = 100.0F + 538.0F;
            for (float x = 50.0F; x < 200.0F; x += 1.0F) {
                for (float dy = 20.0F; dy < 40.0F; dy += 1.0F) {
                    lightestMusic = std::max(lightestMusic, at(*shots.open, x, panelTop - 12.0F - dy).Luma());
                    lightestHints = std::max(lightestHints, at(*shots.open, x, panelTop - 12.0F - 2 * 62.0F - dy).Luma());
                }
            }
            EXPECT_GT(lightestHints, 200) << name;
            if (sounds)
                EXPECT_GT(lightestMusic, 200) << name;
            else
                EXPECT_LT(lightestMusic, 140) << name << ": an unavailable switch is dimmed";
        }
    }
}

} // namespace
