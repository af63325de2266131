#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/Rect.h"
#include "engine/math/Color.h"
#include "engine/sdl/DirtyRegion.h"
#include "engine/sdl/DrawCommand.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace Engine {

class GameObject;
class TextLayout;
class World;

// Draws the UI tree onto an SDL renderer whose target keeps its pixels between frames.
// Each frame it lists what the tree would draw (every root UI surface under the scene root,
// objects in child order, an object's graphics before its children), compares the list
// with the last frame's and draws again only the rectangles where something differs, so
// two pulsing tiles cost two small rectangles, not the whole board. Labels are drawn as
// `text` lays them out, which must outlive the renderer.
class UiRenderer {
public:
    explicit UiRenderer(TextLayout& text);

    // Textures belong to a renderer: a new one (or none) empties the caches and makes the
    // next frame a full redraw.
    void SetRenderer(SDL_Renderer* value);
    void SetBackground(Color value) { background = value; }
    // The next Draw redraws the whole window.
    void Invalidate() { fullRedraw = true; }
    // Redraws the whole window every frame (to measure what the dirty rectangles save).
    void SetAlwaysFullRedraw(bool value) { alwaysFull = value; }

    // Brings the target up to date with the tree; returns the rectangles drawn (none when
    // nothing changed).
    const DirtyRegion& Draw(World& world, int pixelWidth, int pixelHeight);
    // Whether the last Draw showed a picture that a better copy replaces within a few
    // frames (see TextureCache::Settling).
    [[nodiscard]] bool Settling() const { return pictures.Settling(); }

private:
    void Collect(World& world);
    void Walk(GameObject& object, const Affine2D& parentMatrix, const Rect& parentRect, float alpha);
    void Place(DrawCommand& command, const Affine2D& matrix, const Rect& local) const;
    void Tint(DrawCommand& command, Color color, float alpha) const;
    void FindChanges();
    void Execute(const DrawCommand& command);
    void DrawAroundCore(const DrawCommand& command, SDL_Texture* texture);

    TextLayout* text;
    TextCache labels;
    TextureCache pictures;
    SDL_Renderer* renderer = nullptr;
    std::vector<DrawCommand> commands;
    std::vector<DrawCommand> previous;
    DirtyRegion dirty;
    PixelBox screen;
    Color background = Color::Black();
    float scale = 1.0F;
    std::uint64_t frame = 0;
    bool fullRedraw = true;
    bool alwaysFull = false;
};

} // namespace Engine
