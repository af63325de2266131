// The SDL backend through window size changes, on SDL's offscreen driver: the world, the
// Screen and the drawing follow the window at once, the whole new window is drawn, and the
// textures made before stay (nothing is read back or uploaded again).

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr Color Backdrop { 0.0F, 0.0F, 1.0F, 1.0F };

struct Rgb {
    int r, g, b;
};

class SdlBackendResizeTest : public ::testing::Test {
protected:
    SdlBackendResizeTest()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SdlBackend::Settings settings;
        settings.width = 320;
        settings.height = 200;
        settings.text = &text;
        settings.screen = &screen;
        backend = std::make_unique<SdlBackend>(settings);
        world = std::make_unique<World>();
        world->SetBackend(backend.get());
        GameObject& surface = world->CreateObject("Canvas");
        surface.AddComponent<Canvas>().SetReferenceResolution({ 320.0F, 200.0F });
        // The surface covered by one colour, and a small picture in its lower left corner.
        GameObject& cover = surface.AddChild("Cover");
        cover.Transform().Stretch();
        cover.AddComponent<Image>().SetColor(Backdrop);
        std::vector<std::uint8_t> pixels(4U * 4U * 4U, 255);
        picture = std::make_shared<const Picture>("White", 4, 4, pixels);
        GameObject& mark = surface.AddChild("Mark");
        mark.Transform().SetAnchors(Vector2::Zero(), Vector2::Zero());
        mark.Transform().SetPivot(Vector2::Zero());
        mark.Transform().SetSizeDelta({ 20.0F, 20.0F });
        mark.AddComponent<Image>().SetPicture(picture);
    }
    ~SdlBackendResizeTest() override
    {
        world.reset();
        backend.reset();
        std::filesystem::remove(shot);
    }

    // The pixel at (x, y) from the window's top left, as the window shows it now.
    Rgb At(int x, int y)
    {
        EXPECT_TRUE(backend->SaveScreenshot(shot));
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        if (loaded == nullptr) {
            ADD_FAILURE() << IMG_GetError();
            return {};
        }
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch);
        const Uint32 p = row[x];
        SDL_FreeSurface(rgb);
        return { static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF) };
    }
    void ExpectSize(int width, int height)
    {
        EXPECT_EQ(backend->PixelSize(), Vector2(static_cast<float>(width), static_cast<float>(height)));
        EXPECT_EQ(world->ScreenSize(), backend->PixelSize());
        EXPECT_EQ(screen.Width(), width);
        EXPECT_EQ(screen.Height(), height);
    }

    TextLayout text { FontFiles::Find(QUILLORY_ASSETS_DIR) };
    Screen screen { 1, 1, 96.0F };
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<World> world;
    PicturePtr picture;
    std::string shot = (std::filesystem::temp_directory_path() / ("resize-" + std::to_string(getpid()) + ".png")).string();
};

} // namespace

TEST_F(SdlBackendResizeTest, TheWholeNewWindowIsDrawnAndTheTexturesStay)
{
    world->Frame(1.0F / 60.0F);
    ExpectSize(320, 200);
    ASSERT_FALSE(picture->HasPixels()) << "its texture is its one copy";

    const struct {
        int width;
        int height;
    } sizes[] = { { 640, 480 }, { 200, 360 }, { 1280, 720 }, { 320, 200 } };
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        backend->SetWindowSize(s.width, s.height);
        // The events as the frame's input phase reads them: the renderer and its textures
        // stay, so no picture's pixels were read back from a texture about to go.
        backend->PollInput(*world);
        EXPECT_FALSE(picture->HasPixels());
        world->Frame(1.0F / 60.0F);
        ExpectSize(s.width, s.height);
        EXPECT_TRUE(backend->LastFrameChanged());
        // The far corner shows the cover, the near one the picture: the window was drawn
        // whole at its new size.
        const Rgb far = At(s.width - 1, 0);
        EXPECT_EQ(far.b, 255);
        EXPECT_EQ(far.r, 0);
        const Rgb mark = At(2, s.height - 3);
        EXPECT_EQ(mark.r, 255);
        world->Frame(1.0F / 60.0F);
        EXPECT_FALSE(backend->LastFrameChanged()) << "one frame draws a size change";
    }
}

TEST_F(SdlBackendResizeTest, SizesAskedForWithinAFrameEndAtTheLast)
{
    world->Frame(1.0F / 60.0F);
    for (const int width : { 400, 500, 600 })
        backend->SetWindowSize(width, 300);
    world->Frame(1.0F / 60.0F);
    ExpectSize(600, 300);
    EXPECT_EQ(At(599, 299).b, 255);
}

TEST_F(SdlBackendResizeTest, FullScreenAndBackFollowTheWindow)
{
    world->Frame(1.0F / 60.0F);
    SDL_Rect display {};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    backend->ToggleFullscreen();
    world->Frame(1.0F / 60.0F);
    ExpectSize(display.w, display.h);
    EXPECT_EQ(At(display.w - 1, display.h - 1).b, 255);
    // Back in a window (the offscreen driver leaves it at the display's size; a desktop
    // puts back the size it had), which takes new sizes as before.
    backend->ToggleFullscreen();
    world->Frame(1.0F / 60.0F);
    backend->SetWindowSize(320, 200);
    world->Frame(1.0F / 60.0F);
    ExpectSize(320, 200);
    EXPECT_EQ(At(319, 0).b, 255);
    EXPECT_FALSE(picture->HasPixels());
}
