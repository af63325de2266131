// Drawing a screen where two pictures pulse and a label rotates allocates nothing once the
// caches are warm, also past the frame where the caches sweep unused entries.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/CountingAllocator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using Support::CountingAllocator;

namespace {

TEST(SteadyStateDraw, AnimatedFramesAllocateNothing)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    // The renderer paints straight into the surface's pixels, so no window is needed; the surface
    // has to outlive it, hence the order at the end.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    TextLayout text(FontFiles::Find(QUILLORY_ASSETS_DIR));
    UiRenderer painter(text);
    painter.SetRenderer(renderer);
    {
        World world;
        world.SetScreenSize({ 320.0F, 240.0F });
        GameObject& surfaceObject = world.CreateObject("Canvas");
        surfaceObject.AddComponent<Canvas>().SetReferenceResolution({ 320.0F, 240.0F });
        // Sixteen bytes make four pixels of four channels, and the forty tiles share this one
        // picture.
        auto picture = std::make_shared<const Picture>("Tile", 2, 2, std::vector<std::uint8_t>(16, 200));
        for (int n = 0; n < 40; ++n) {
            GameObject& tile = surfaceObject.AddChild("Tile" + std::to_string(n));
            tile.Transform().SetAnchors(Vector2::Zero(), Vector2::Zero());
            // Ten tiles to a row: tile 27 falls in column 7 of row 2, so it is placed at 230, 100.
            tile.Transform().SetAnchoredPosition({ 20.0F + static_cast<float>(n % 10) * 30.0F, 20.0F + static_cast<float>(n / 10) * 40.0F });
            tile.Transform().SetSizeDelta({ 26.0F, 36.0F });
            tile.AddComponent<Image>().SetPicture(picture);
            if (n == 3 || n == 27) {
                auto& animator = tile.AddComponent<Animator>();
                animator.AddState("Pulse", true).AddTween(Tween::Scale(Vector2::One(), { 1.2F, 1.2F }, 0.5F));
            }
        }
        GameObject& label = surfaceObject.AddChild("Label");
        label.Transform().SetAnchors(Vector2::Zero(), Vector2::Zero());
        label.Transform().SetAnchoredPosition({ 160.0F, 210.0F });
        // At 200 wide, the label turned upright reaches 100 above and below y 210, so it sweeps
        // across tiles and past the screen's top edge.
        label.Transform().SetSizeDelta({ 200.0F, 30.0F });
        label.AddComponent<Text>().SetText("<b>Turning</b> label");
        auto& turn = label.AddComponent<Animator>();
        turn.AddState("Turn", true).AddTween(Tween::Rotation(0.0F, 360.0F, 2.0F));

        auto frame = [&] {
            world.Frame(1.0F / 60.0F);
            painter.Draw(world, 320, 240);
        };
        // Thirty frames last half a second: one whole pulse, but only a quarter of the two-second
        // turn, so the counted frames still meet new angles.
        for (int i = 0; i < 30; ++i)
            frame();
        // Read after the setup and the warm-up, so that only the next 200 frames count.
        const std::size_t before = CountingAllocator::Count();
        // Past frame 120, where the caches sweep what was not drawn.
        for (int i = 0; i < 200; ++i)
            frame();
        EXPECT_EQ(CountingAllocator::Count() - before, 0U);
    }
    // The painter is destroyed after the renderer, so it must let go of it while the renderer
    // still exists.
    painter.SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

} // namespace
