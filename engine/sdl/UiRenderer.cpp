/*
 * Keeps a list of draw commands for the UI tree and repaints only the screen boxes where this
 * frame's list differs from the last one. Draw swaps the two lists, refills the current one
 * through Collect and Walk, lets FindChanges mark boxes, then clears and repaints each box with
 * the commands that touch it. Place turns UI units into window pixels using the shared `scale` and
 * `screen`, so both must be set before the tree is walked. The comparison relies on the list order
 * being the drawing order, back to front.
 */
#include "engine/sdl/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Labels and layouts not drawn for this many frames are freed.
constexpr std::uint64_t KeepFrames = 120;
// How far apart the two frames' lists may run before a command counts as changed rather
// than moved by commands removed or inserted before it.
constexpr std::size_t ResyncWindow = 16;

std::uint8_t Byte(float v)
{
    // Clamping first keeps the rounded result within 0 to 255, so the cast cannot wrap; 0.5
    // becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

// Where a label's picture sits vertically in its rectangle.
enum class Vertical { Upper, Middle, Lower };

Vertical VerticalOf(TextAnchor a)
{
    switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
        return Vertical::Upper;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return Vertical::Middle;
    default:
        return Vertical::Lower;
    }
}

} // namespace

UiRenderer::UiRenderer(TextLayout& textLayout)
    : text(&textLayout)
    , labels(textLayout)
{
    // Both lists get the same room because Draw swaps them every frame.
    commands.reserve(512);
    previous.reserve(512);
}

void UiRenderer::SetRenderer(SDL_Renderer* value)
{
    renderer = value;
    pictures.SetRenderer(value);
    labels.SetRenderer(value);
    previous.clear();
    // Commands hold raw texture pointers obtained through the former renderer, so the next Draw
    // skips the comparison and paints everything from a freshly collected list.
    fullRedraw = true;
}

const DirtyRegion& UiRenderer::Draw(World& world, int pixelWidth, int pixelHeight)
{
    ++frame;
    const PixelBox size { 0, 0, pixelWidth, pixelHeight };
    // The new size has to be stored before Collect, since Place flips y around the screen height
    // and Walk drops what lies outside the screen.
    if (!(size == screen)) {
        screen = size;
        fullRedraw = true;
    }
    // Last frame's commands become the reference, and the older list's storage is reused for the
    // new one. This happens even without a renderer, so the two lists stay one frame apart.
    std::swap(commands, previous);
    commands.clear();
    Collect(world);

    dirty.Clear();
    if (fullRedraw || alwaysFull)
        dirty.Add(screen, screen);
    else
        FindChanges();
    fullRedraw = false;

    if (renderer != nullptr) {
        // A command that touches several boxes is run once for each; the clip rectangle confines
        // every run to its own box.
        for (std::size_t i = 0; i < dirty.Count(); ++i) {
            const PixelBox& box = dirty.At(i);
            const SDL_Rect clip { box.x, box.y, box.w, box.h };
            SDL_RenderSetClipRect(renderer, &clip);
            // Blending is off so that the background replaces the old pixels instead of mixing
            // with them.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
            SDL_RenderFillRect(renderer, &clip);
            for (const DrawCommand& command : commands) {
                if (command.bounds.Intersects(box))
                    Execute(command);
            }
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    // A texture goes with its picture; labels not drawn for a while are freed.
    pictures.Evict();
    // `frame` is at least KeepFrames whenever this holds, as it was incremented above, so the
    // unsigned subtraction cannot wrap.
    if (frame % KeepFrames == 0) {
        labels.Evict(frame - KeepFrames);
        text->Sweep();
    }
    return dirty;
}

// Only direct children of the root that carry an active canvas start a walk. Each canvas sets
// `scale` for its whole subtree, so it must be assigned before Walk, which reads it for label
// layout and placement.
void UiRenderer::Collect(World& world)
{
    GameObject& root = world.Root();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        GameObject& child = root.Child(i);
        Canvas* canvas = child.GetComponent<Canvas>();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || child.IsDestroyed())
            continue;
        scale = canvas->ScaleFactor();
        Walk(child, Affine2D {}, root.Transform().LocalRectIn(Vector2::Zero()), 1.0F);
    }
}

void UiRenderer::Walk(GameObject& object, const Affine2D& parentMatrix, const Rect& parentRect, float alpha)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    const RectTransform& t = object.Transform();
    const Affine2D matrix = parentMatrix * t.LocalMatrixIn(parentRect);
    const Rect rect = t.LocalRectIn(parentRect.Size());
    // Group alphas are gathered in a pass of their own, so a group fades graphics that come before
    // it in the component list too.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* group = dynamic_cast<CanvasGroup*>(&object.ComponentAt(i)); group != nullptr && group->Enabled())
            alpha *= group->Alpha();
    }
    // Leaves out the children as well, because a product that has reached zero stays zero.
    if (alpha <= 0.0F)
        return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.Enabled())
            continue;
        if (auto* image = dynamic_cast<Image*>(&component)) {
            DrawCommand command;
            Place(command, matrix, rect);
            bool tintBaked = false;
            // An image without a picture skips this block and gets no texture; it goes on with
            // just its rectangle and colour.
            if (const PicturePtr& picture = image->GetPicture()) {
                // A stretched picture leaves `source` unset; Execute takes an empty source as the
                // whole texture.
                if (image->Fit() != ImageFit::Stretch) {
                    const Rect part = image->VisiblePart(rect.Size());
                    command.source = { static_cast<int>(std::lround(part.x)), static_cast<int>(std::lround(part.y)),
                        static_cast<int>(std::lround(part.width)), static_cast<int>(std::lround(part.height)) };
                }
                // Place has already put the size in window pixels, so the cache is asked for the
                // size that will appear on screen, not the size in UI units.
                const int width = static_cast<int>(std::lround(command.w));
                const int height = static_cast<int>(std::lround(command.h));
                const Color colour = image->GetColor();
                const TextureCache::Texture texture
                    = pictures.Get(picture, command.source, width, height, { Byte(colour.r), Byte(colour.g), Byte(colour.b) });
                // With no texture to show, the image adds no command this frame; the object's
                // other components and its children are still visited.
                if (texture.texture == nullptr)
                    continue;
                command.texture = texture.texture;
                command.version = texture.version;
                command.opaque = texture.opaque;
                command.kind = DrawCommand::Kind::Picture;
                tintBaked = texture.tinted;
                if (texture.sized) {
                    // A copy at this size is blitted unscaled, which needs whole pixels; the
                    // shift of under half a pixel stays inside the bounds' margin.
                    command.source = {};
                    // Shifting by half the size difference keeps the picture centred: x 10.1 and
                    // width 100.4 drawn 100 wide give 10.3, which rounds to 10.
                    command.x = std::round(command.x + (command.w - static_cast<float>(width)) * 0.5F);
                    command.y = std::round(command.y + (command.h - static_cast<float>(height)) * 0.5F);
                    command.w = static_cast<float>(width);
                    command.h = static_cast<float>(height);
                    command.core = texture.core;
                }
            }
            Tint(command, image->GetColor(), alpha);
            // The colour is already in the texture's pixels, so white modulation keeps it from
            // being applied twice. Alpha is still applied when drawing.
            if (tintBaked)
                command.r = command.g = command.b = 255;
            // An alpha such as 0.001 rounds to byte 0 and is dropped. Since off-screen commands
            // never enter the list, changes among them cause no redraw.
            if (command.a > 0 && command.bounds.Intersects(screen))
                commands.push_back(command);
        } else if (auto* label = dynamic_cast<Text*>(&component)) {
            if (label->GetText().empty())
                continue;
            const TextCache::Label* picture = labels.Get(*label, text->Layout(*label, scale, rect.width), frame);
            if (picture == nullptr)
                continue;
            // The picture is measured in pixels at this scale, while Place expects UI units and
            // multiplies by `scale` again: 90 pixels at scale 1.5 are 60 units.
            const float w = static_cast<float>(picture->width) / scale;
            const float h = static_cast<float>(picture->height) / scale;
            float y = rect.y;
            // y grows upwards here, so rect.y is the bottom edge. In a rectangle at y 0 with
            // height 100, a label 60 high starts at 40, 20 or 0 for upper, middle and lower. One
            // 120 high aligned to the top starts at -20 and hangs out below.
            switch (VerticalOf(label->Alignment())) {
            case Vertical::Upper:
                y = rect.y + rect.height - h;
                break;
            case Vertical::Middle:
                y = rect.y + (rect.height - h) * 0.5F;
                break;
            case Vertical::Lower:
                break;
            }
            DrawCommand command;
            command.kind = DrawCommand::Kind::Label;
            command.texture = picture->texture;
            command.version = picture->version;
            Place(command, matrix, { rect.x, y, w, h });
            Tint(command, label->GetColor(), alpha);
            if (command.a > 0 && command.bounds.Intersects(screen))
                commands.push_back(command);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Walk(object.Child(i), matrix, rect, alpha);
}

// Works from the transformed centre because Execute turns a command about the middle of its
// target. x, y, w and h describe the rectangle before turning; `bounds` covers it after turning.
void UiRenderer::Place(DrawCommand& command, const Affine2D& matrix, const Rect& local) const
{
    // UI space has y up and turns counter-clockwise; the window has y down.
    const Vector2 centre = matrix.Apply(local.Center());
    const float cx = centre.x * scale;
    // With a screen height of 600 and scale 2, a centre at y 100 lands at 600 - 200 = 400.
    const float cy = static_cast<float>(screen.h) - centre.y * scale;
    // The lengths of the matrix's two axis vectors give the scaling gathered from all parents,
    // independent of rotation.
    const float w = local.width * std::hypot(matrix.a, matrix.b) * scale;
    const float h = local.height * std::hypot(matrix.c, matrix.d) * scale;
    // Negating b changes the turning direction: a quarter turn counter-clockwise (a 0, b 1) gives
    // -90, and SDL counts positive angles clockwise.
    float angle = std::atan2(-matrix.b, matrix.a) * 57.29577951308232F;
    // Rounding noise is snapped to exactly zero because Execute compares the angle with 0 to
    // choose the faster unrotated calls.
    if (std::fabs(angle) < 0.001F)
        angle = 0.0F;
    command.x = cx - w * 0.5F;
    command.y = cy - h * 0.5F;
    command.w = w;
    command.h = h;
    command.angle = angle;
    const float radians = angle * 0.017453292519943295F;
    const float cs = std::fabs(std::cos(radians));
    const float sn = std::fabs(std::sin(radians));
    // Half the extents of the turned rectangle: 100 by 20 turned by 90 degrees gives ex 10 and ey
    // 50.
    const float ex = (cs * w + sn * h) * 0.5F;
    const float ey = (sn * w + cs * h) * 0.5F;
    // A pixel of margin for the rounding of the blitters.
    const int left = static_cast<int>(std::floor(cx - ex)) - 1;
    const int top = static_cast<int>(std::floor(cy - ey)) - 1;
    const int right = static_cast<int>(std::ceil(cx + ex)) + 1;
    const int bottom = static_cast<int>(std::ceil(cy + ey)) + 1;
    command.bounds = { left, top, right - left, bottom - top };
}

void UiRenderer::Tint(DrawCommand& command, Color color, float alpha) const
{
    command.r = Byte(color.r);
    command.g = Byte(color.g);
    command.b = Byte(color.b);
    // Only the alpha byte carries the group fade; the colour bytes stay as they are. A colour
    // alpha of 0.5 under a group alpha of 0.5 gives 63.75, stored as 64.
    command.a = Byte(color.a * alpha);
}

void UiRenderer::FindChanges()
{
    // Past the longest common head and tail, the two lists are walked side by side: a
    // command found again a few places further on in the other list means the ones skipped
    // were removed (or inserted), so a picture that leaves or arrives marks only its own
    // place, not everything drawn after it. Commands without a partner changed in place.
    const std::size_t oldCount = previous.size();
    const std::size_t newCount = commands.size();
    std::size_t head = 0;
    while (head < oldCount && head < newCount && previous[head] == commands[head])
        ++head;
    std::size_t tail = 0;
    // Subtracting `head` keeps a command from being matched from both ends: with old A A and new
    // A, the head takes one A, the tail none, and the second old A is marked.
    while (tail < oldCount - head && tail < newCount - head && previous[oldCount - 1 - tail] == commands[newCount - 1 - tail])
        ++tail;
    const std::size_t oldEnd = oldCount - tail;
    const std::size_t newEnd = newCount - tail;
    std::size_t i = head;
    std::size_t j = head;
    while (i < oldEnd && j < newEnd) {
        if (previous[i] == commands[j]) {
            ++i;
            ++j;
            continue;
        }
        std::size_t skip = 1;
        // The nearest match wins, and at equal distance a removal is tried before an insertion.
        // For old X Y Z and new Z W, Z is found two places on, so X and Y are marked, Z pairs up
        // and W is left for the last loop.
        for (; skip <= ResyncWindow; ++skip) {
            if (i + skip < oldEnd && previous[i + skip] == commands[j]) {
                for (std::size_t k = i; k < i + skip; ++k)
                    dirty.Add(previous[k].bounds, screen);
                i += skip;
                break;
            }
            if (j + skip < newEnd && previous[i] == commands[j + skip]) {
                for (std::size_t k = j; k < j + skip; ++k)
                    dirty.Add(commands[k].bounds, screen);
                j += skip;
                break;
            }
        }
        // Both places are marked: the old one to erase what was there, the new one to paint what
        // is there now.
        if (skip > ResyncWindow) {
            dirty.Add(previous[i++].bounds, screen);
            dirty.Add(commands[j++].bounds, screen);
        }
    }
    // At most one of these two loops has work, as the walk ends when either range runs out. Old A
    // B C D against new A C D comes straight here with only B left.
    for (; i < oldEnd; ++i)
        dirty.Add(previous[i].bounds, screen);
    for (; j < newEnd; ++j)
        dirty.Add(commands[j].bounds, screen);
}

void UiRenderer::Execute(const DrawCommand& command)
{
    const SDL_FRect target { command.x, command.y, command.w, command.h };
    SDL_Texture* texture = command.texture;
    if (command.kind == DrawCommand::Kind::Fill) {
        if (command.angle == 0.0F) {
            // Blending at full alpha gives the colour itself; a plain fill is much faster.
            SDL_SetRenderDrawBlendMode(renderer, command.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, command.r, command.g, command.b, command.a);
            SDL_RenderFillRectF(renderer, &target);
            return;
        }
        // SDL's rectangle fill cannot turn, so a turned fill is drawn as a white texture tinted
        // with the fill colour.
        texture = pictures.White();
        if (texture == nullptr)
            return;
    }
    // SDL keeps these modulations on the texture, so they are set for every command rather than
    // left over from the texture's last use.
    SDL_SetTextureColorMod(texture, command.r, command.g, command.b);
    SDL_SetTextureAlphaMod(texture, command.a);
    if (command.kind == DrawCommand::Kind::Picture) {
        const bool unturnedAtFullAlpha = command.a == 255 && command.angle == 0.0F;
        // Only copies made at the drawn size are given a core in Walk. Turned or faded pictures
        // have to be blended all over, so they take the general path.
        if (unturnedAtFullAlpha && !command.core.IsEmpty()) {
            DrawAroundCore(command, texture);
            return;
        }
        // An opaque picture at full alpha is copied: the same pixels as blending, faster.
        SDL_SetTextureBlendMode(texture, command.opaque && unturnedAtFullAlpha ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect part { command.source.x, command.source.y, command.source.w, command.source.h };
    const SDL_Rect* source = command.source.IsEmpty() ? nullptr : &part;
    if (command.angle == 0.0F)
        SDL_RenderCopyF(renderer, texture, source, &target);
    else
        SDL_RenderCopyExF(renderer, texture, source, &target, command.angle, nullptr, SDL_FLIP_NONE);
}

// Expects no rotation, full alpha and a target the size of the texture, which Walk and Execute
// arrange.
void UiRenderer::DrawAroundCore(const DrawCommand& command, SDL_Texture* texture)
{
    // An unscaled picture at whole pixels: its opaque middle is copied, which is several
    // times faster than blending it, and only the rim around it is blended.
    const int x = static_cast<int>(command.x);
    const int y = static_cast<int>(command.y);
    const int w = static_cast<int>(command.w);
    const int h = static_cast<int>(command.h);
    const PixelBox& c = command.core;
    // Source and target share offset and size, so nothing is scaled; strips that are empty because
    // the core reaches an edge are skipped.
    const auto blit = [&](int px, int py, int pw, int ph) {
        if (pw <= 0 || ph <= 0)
            return;
        const SDL_Rect from { px, py, pw, ph };
        const SDL_Rect to { x + px, y + py, pw, ph };
        SDL_RenderCopy(renderer, texture, &from, &to);
    };
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    blit(c.x, c.y, c.w, c.h);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Top and bottom run the full width and the sides only the core's height, so no rim pixel is
    // blended twice. For 100 by 50 with a core of 84 by 34 at (8, 8), the strips are 100 by 8
    // twice and 8 by 34 twice.
    blit(0, 0, w, c.y);
    blit(0, c.y + c.h, w, h - c.y - c.h);
    blit(0, c.y, c.x, c.h);
    blit(c.x + c.w, c.y, w - c.x - c.w, c.h);
}

} // namespace Engine
