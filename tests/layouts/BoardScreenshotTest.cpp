// A dealt 144-tile board drawn for real (the SDL renderer on SDL's offscreen driver) in
// every theme, on a landscape window and a phone-shaped surface. Every picture is written
// beside the test for a look (board-<theme>-<w>x<h>.png); two themes are checked pixel by
// pixel: free tiles read brighter than blocked ones wherever their faces show, and the board
// lies whole and centred on the surface.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Image.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/board/UITile.h"
#include "gameplay/gameplay/GameplayUseCase.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/gameplay/BoardLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "model/PerlinNoiseConfigurationGenerator.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Korvanel::Games::Quillory::Model;
using Korvanel::Games::Quillory::Layouts::BoardLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::UseCases::Gameplay::Impl::GameplayUseCase;
using namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgb {
    int r, g, b;
};

// The pixel at window pixels with y up.
Rgb At(const SDL_Surface& s, Vector2 pixel)
{
    const int x = std::clamp(static_cast<int>(pixel.x), 0, s.w - 1);
    const int y = std::clamp(s.h - 1 - static_cast<int>(pixel.y), 0, s.h - 1);
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(row[x], s.format, &r, &g, &b);
    return { r, g, b };
}

int Luma(const SDL_Surface& s, Vector2 pixel)
{
    const Rgb c = At(s, pixel);
    return (c.r * 3 + c.g * 6 + c.b) / 10;
}

// A 144-tile level dealt from a fixed seed, so that every run draws the same board.
Arrangement Dealt()
{
    Arrangement a(PerlinNoiseConfigurationGenerator().Configuration(3, 144, 11, 6), [] { return Base::Random(11); });
    a.Shuffle();
    return a;
}

struct Shot {
    SurfacePtr pixels { nullptr, &SDL_FreeSurface };
    struct Face {
        Position position;
        // Window pixels, y up.
        Vector2 pixel;
        bool free;
    };
    // One point of each face that shows.
    std::vector<Face> faces;
    // The board's pictures' bounds, in window pixels.
    Rect bounds;
};

// `before` runs on the started game and its presenter before the picture is taken.
Shot Draw(ThemeFactory::Themes theme, int width, int height, const std::filesystem::path& png,
    const std::function<void(GameplayUseCase&, UIGameplayUseCasePresenter&)>& before = {})
{
    Testing::ScopedPlatform platform;
    Quillory::Testing::StaticReset::QuilloryContext();
    TextLayout text(FontFiles::Find(QUILLORY_ASSETS_DIR));
    struct Installed {
        TextLayout* previous;
        ~Installed() { TextLayout::SetCurrent(previous); }
    } installed { TextLayout::SetCurrent(&text) };
    Resources assets(QUILLORY_ASSETS_DIR);
    struct Assets {
        Resources* previous;
        ~Assets() { Resources::SetCurrent(previous); }
    } installedAssets { Resources::SetCurrent(&assets) };
    ThemeGateway::SetCurrentTheme(theme);
    platform.screen.SetSize(width, height);
    SdlBackend::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.text = &text;
    settings.screen = &platform.screen;
    World world;
    SdlBackend backend(settings);
    world.SetBackend(&backend);

    GameObject& surface = world.CreateObject("Canvas");
    auto& canvas = surface.AddComponent<Canvas>();
    canvas.SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
    canvas.SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
    canvas.Refresh();
    auto* presenter = Scene::Instantiate(BoardLayout::Template(), surface).GetComponent<UIGameplayUseCasePresenter>();
    // The first frame brings the surface to the window's size; the board is fitted to it.
    SdlRunner runner(world, backend);
    runner.RunFixedFrames(1);
    GameplayUseCase game(Dealt(), 11, 6, *presenter);
    game.RegisterForEvents();
    game.Start(true);
    runner.RunFixedFrames(1);
    if (before)
        before(game, *presenter);
    runner.RunFixedFrames(30);
    EXPECT_TRUE(backend.SaveScreenshot(png));

    Shot shot;
    SurfacePtr loaded(IMG_Load(png.c_str()), &SDL_FreeSurface);
    if (loaded)
        shot.pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));

    // A point on the plain part of each face, near its upper right corner, kept only where
    // no picture drawn later covers it.
    GameObject& board = *presenter->GetBoard();
    const Configuration& layout = game.Tanzor().CurrentArrangement().CurrentConfiguration();
    float minX = 1e9F, minY = 1e9F, maxX = -1e9F, maxY = -1e9F;
    for (std::size_t n = 0; n < board.ChildCount(); ++n) {
        const RectTransform& t = board.Child(n).Transform();
        const Rect r = t.LocalRect();
        const Vector2 probe = t.LocalToWorld().Apply({ r.x + r.width * 0.90F, r.y + r.height * 0.92F });
        for (const Vector2 corner : t.WorldCorners()) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        bool covered = false;
        for (std::size_t above = n + 1; above < board.ChildCount() && !covered; ++above)
            covered = board.Child(above).Transform().WorldRect().Contains(probe);
        if (!covered) {
            const auto* tile = board.Child(n).GetComponent<UITile>();
            shot.faces.push_back({ tile->Position(), canvas.CanvasToScreen(probe), layout.IsAvailable(tile->Position()) });
        }
    }
    const Vector2 low = canvas.CanvasToScreen({ minX, minY });
    const Vector2 high = canvas.CanvasToScreen({ maxX, maxY });
    shot.bounds = { low.x, low.y, high.x - low.x, high.y - low.y };
    game.UnregisterForEvents();
    Quillory::Testing::StaticReset::QuilloryContext();
    Quillory::Testing::StaticReset::ThemeGateway();
    return shot;
}

class BoardScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
};

} // namespace

TEST_F(BoardScreenshotTest, FreeTilesReadBrighterThanBlockedOnesAndTheBoardFitsInEveryTheme)
{
    const std::vector<std::pair<ThemeFactory::Themes, const char*>> themes { { ThemeFactory::Themes::Classic, "Classic" },
        { ThemeFactory::Themes::Cards, "Cards" }, { ThemeFactory::Themes::Christmas, "Christmas" },
        { ThemeFactory::Themes::Characters, "Characters" }, { ThemeFactory::Themes::Easter, "Easter" } };
    for (const auto& [theme, name] : themes) {
        for (const auto& [width, height] : { std::pair { 1280, 720 }, std::pair { 1080, 1920 } }) {
            const std::string file = std::string("board-") + name + "-" + std::to_string(width) + "x"
                + std::to_string(height) + ".png";
            const Shot shot = Draw(theme, width, height, file);
            ASSERT_TRUE(shot.pixels) << IMG_GetError();
            // Whole and centred on the surface (a tilted tile's corner may reach a pixel
            // beyond), and filling most of one of its sides.
            EXPECT_GE(shot.bounds.x, -2.0F) << file;
            EXPECT_GE(shot.bounds.y, -2.0F) << file;
            EXPECT_LE(shot.bounds.x + shot.bounds.width, static_cast<float>(width) + 2.0F) << file;
            EXPECT_LE(shot.bounds.y + shot.bounds.height, static_cast<float>(height) + 2.0F) << file;
            EXPECT_NEAR(shot.bounds.Center().x, width * 0.5F, width * 0.02F) << file;
            EXPECT_NEAR(shot.bounds.Center().y, height * 0.5F, height * 0.02F) << file;
            EXPECT_GT(std::max(shot.bounds.width / static_cast<float>(width), shot.bounds.height / static_cast<float>(height)),
                0.85F)
                << file;
            if (theme != ThemeFactory::Themes::Classic && theme != ThemeFactory::Themes::Christmas)
                continue;
            int darkestFree = 255;
            int brightestBlocked = 0;
            int free = 0;
            int blocked = 0;
            for (const Shot::Face& face : shot.faces) {
                const int luma = Luma(*shot.pixels, face.pixel);
                if (face.free) {
                    darkestFree = std::min(darkestFree, luma);
                    ++free;
                } else {
                    brightestBlocked = std::max(brightestBlocked, luma);
                    ++blocked;
                }
            }
            EXPECT_GT(free, 8) << file;
            EXPECT_GT(blocked, 20) << file;
            EXPECT_GT(darkestFree, brightestBlocked + 40) << file << ": free faces against blocked faces";
        }
    }
}

TEST_F(BoardScreenshotTest, TheSelectionTheHintAndTheDialogsReadOverTheBoard)
{
    for (const auto& [width, height] : { std::pair { 1280, 720 }, std::pair { 1080, 1920 } }) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        Position selected;
        MatchPtr hint;
        const Shot play = Draw(ThemeFactory::Themes::Classic, width, height, "board-play-" + size + ".png",
            [&](GameplayUseCase& game, UIGameplayUseCasePresenter& presenter) {
                const auto& mapping = game.Tanzor().CurrentArrangement().Mapping();
                game.Tanzor().Hint();
                hint = game.Tanzor().CurrentHint();
                for (const auto& [p, tile] : mapping) {
                    if (game.Tanzor().CurrentArrangement().CurrentConfiguration().IsAvailable(p) && p != hint->P1()
                        && p != hint->P2()) {
                        selected = p;
                        presenter.TileAt(p)->HandleButtonClicked();
                        break;
                    }
                }
            });
        ASSERT_TRUE(play.pixels) << IMG_GetError();
        // The selected tile's face is green.
        for (const Shot::Face& face : play.faces) {
            if (face.position != selected)
                continue;
            const Rgb c = At(*play.pixels, face.pixel);
            EXPECT_GT(c.g, 150) << size;
            EXPECT_LT(c.r, 40) << size;
            EXPECT_LT(c.b, 40) << size;
        }
        const Shot over = Draw(ThemeFactory::Themes::Classic, width, height, "board-gameover-" + size + ".png",
            [](GameplayUseCase&, UIGameplayUseCasePresenter& presenter) { presenter.ShowGameOver({}, {}); });
        ASSERT_TRUE(over.pixels) << IMG_GetError();
        // The dialog's panel is dark over the tiles, with light text on it.
        int darkest = 255;
        int lightest = 0;
        for (int dy = -100; dy <= 100; dy += 4) {
            for (int dx = -250; dx <= 250; dx += 4) {
                const float unit = static_cast<float>(width) / (width > height ? 1280.0F : 720.0F);
                const int luma = Luma(*over.pixels, { width * 0.5F + dx * unit, height * 0.5F + dy * unit });
                darkest = std::min(darkest, luma);
                lightest = std::max(lightest, luma);
            }
        }
        EXPECT_LT(darkest, 40) << size;
        EXPECT_GT(lightest, 180) << size;
    }
}

namespace {

// Pixels of the keyboard focus ring's colour.
int RingPixels(const SDL_Surface& s)
{
    const Color ring = FocusRing::DefaultColor;
    int count = 0;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            const Rgb c = At(s, { static_cast<float>(x), static_cast<float>(y) });
            if (std::abs(c.r - static_cast<int>(ring.r * 255.0F)) < 16 && std::abs(c.g - static_cast<int>(ring.g * 255.0F)) < 16
                && std::abs(c.b - static_cast<int>(ring.b * 255.0F)) < 16)
                ++count;
        }
    }
    return count;
}

} // namespace

// An arrow key pressed on the window (through SDL's own events) shows the ring around a
// free tile, thick enough to see at both sizes.
TEST_F(BoardScreenshotTest, AnArrowKeyShowsTheFocusRingAroundATile)
{
    for (const auto& [width, height] : { std::pair { 1280, 720 }, std::pair { 1080, 1920 } }) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const Shot plain = Draw(ThemeFactory::Themes::Classic, width, height, "board-plain-" + size + ".png");
        const Shot focused = Draw(ThemeFactory::Themes::Classic, width, height, "board-focus-" + size + ".png",
            [](GameplayUseCase&, UIGameplayUseCasePresenter&) {
                SDL_Event key {};
                key.type = SDL_KEYDOWN;
                key.key.state = SDL_PRESSED;
                key.key.keysym.sym = SDLK_RIGHT;
                key.key.keysym.scancode = SDL_SCANCODE_RIGHT;
                SDL_PushEvent(&key);
            });
        ASSERT_TRUE(plain.pixels && focused.pixels) << IMG_GetError();
        // Four bars of 4 units around a tile of some 60 units by 80 (the faces have a few
        // pixels of the colour of their own).
        EXPECT_GT(RingPixels(*focused.pixels) - RingPixels(*plain.pixels), 600) << size;
    }
}
