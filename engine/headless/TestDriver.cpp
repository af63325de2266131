/*
 * Acts on a headless world as a player would and reports what happened. Lookups walk the tree from
 * the root or a given base. Clicks and keys are queued on the backend and take effect only when
 * the runner runs a frame, so those calls advance the game by one frame. Click results are read
 * afterwards from the canvases, by frame number and object id.
 */
#include "engine/headless/TestDriver.h"

#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match in the
// first child wins over a shallow one in the second. A destroyed child is skipped with everything
// below it.
GameObject* FindByName(const GameObject& object, std::string_view name)
{
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        if (child.IsDestroyed())
            continue;
        if (child.Name() == name)
            return &child;
        if (GameObject* found = FindByName(child, name))
            return found;
    }
    return nullptr;
}

// Matches one name per level: "Menu/Play" looks for "Menu" among the children, then for "Play"
// among that child's. When the rest is not found there, the loop goes on to the next sibling, so
// of two objects named "Menu" the second can still supply "Play".
GameObject* FindByPath(const GameObject& object, std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        if (child.IsDestroyed() || child.Name() != head)
            continue;
        if (slash == std::string_view::npos)
            return &child;
        if (GameObject* found = FindByPath(child, path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Dump(const GameObject& object, const Affine2D& toWorld, const Rect& rect, int depth, std::string& out)
{
    const std::array<Vector2, 4> local = { Vector2 { rect.x, rect.y }, Vector2 { rect.x, rect.y + rect.height },
        Vector2 { rect.x + rect.width, rect.y + rect.height }, Vector2 { rect.x + rect.width, rect.y } };
    // All four corners are transformed because a rotation can make any of them the extreme one.
    // The result is the axis-aligned box around the rectangle.
    Vector2 lo = toWorld.Apply(local[0]);
    Vector2 hi = lo;
    for (const Vector2& p : local) {
        const Vector2 w = toWorld.Apply(p);
        lo = { std::min(lo.x, w.x), std::min(lo.y, w.y) };
        hi = { std::max(hi.x, w.x), std::max(hi.y, w.y) };
    }
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += object.Name();
    if (!object.ActiveSelf())
        out += " inactive";
    if (object.IsDestroyed())
        out += " destroyed";
    char bounds[96];
    // Printed as left, bottom, width, height.
    std::snprintf(bounds, sizeof bounds, " (%.1f, %.1f, %.1f, %.1f)\n", static_cast<double>(lo.x),
        static_cast<double>(lo.y), static_cast<double>(hi.x - lo.x), static_cast<double>(hi.y - lo.y));
    out += bounds;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        const RectTransform& t = child.Transform();
        // The child's matrix and rectangle depend on the parent's rectangle, so both are worked
        // out here and handed down, which saves each object a walk back up to the root.
        Dump(child, toWorld * t.LocalMatrixIn(rect), t.LocalRectIn(rect.Size()), depth + 1, out);
    }
}

} // namespace

GameObject* TestDriver::Find(std::string_view nameOrPath) const
{
    return Find(runner->GetWorld().Root(), nameOrPath);
}

GameObject* TestDriver::Find(const GameObject& base, std::string_view nameOrPath) const
{
    if (nameOrPath.find('/') != std::string_view::npos)
        return FindByPath(base, nameOrPath);
    return FindByName(base, nameOrPath);
}

GameObject& TestDriver::Get(std::string_view nameOrPath) const
{
    return Get(runner->GetWorld().Root(), nameOrPath);
}

GameObject& TestDriver::Get(const GameObject& base, std::string_view nameOrPath) const
{
    GameObject* found = Find(base, nameOrPath);
    if (found == nullptr) {
        // An object without a parent is the top of the tree, where naming the base would add
        // nothing to the message.
        const std::string where = base.Parent() == nullptr ? std::string() : " under \"" + base.Name() + "\"";
        throw Base::InvalidOperationException("No live object \"" + std::string(nameOrPath) + "\"" + where);
    }
    return *found;
}

bool TestDriver::Click(GameObject& target)
{
    Canvas* surface = SurfaceOf(target);
    if (surface == nullptr)
        throw Base::InvalidOperationException("\"" + target.Name() + "\" is not under a Canvas");
    surface->Refresh();
    const Affine2D toWorld = target.Transform().LocalToWorld();
    const Vector2 centre = toWorld.Apply(target.Transform().LocalRect().Center());
    // The id of the nearest button is taken before the frame runs, since the click may destroy the
    // target or the button. If it stays 0 there is no button at or above the target: the click is
    // still sent, but the result is false.
    std::uint64_t buttonObject = 0;
    for (GameObject* o = &target; o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Button>() != nullptr) {
            buttonObject = o->InstanceId();
            break;
        }
    }
    // The centre is in the root's UI units, while the backend takes window pixels.
    runner->Backend().QueueClick(surface->CanvasToScreen(centre));
    runner->RunFrames(1);
    // The target may be gone now (the click changed screens): only its id is used.
    return buttonObject != 0 && ClickedThisFrame(buttonObject);
}

bool TestDriver::ClickAt(Vector2 pixels)
{
    runner->Backend().QueueClick(pixels);
    runner->RunFrames(1);
    return ClickedThisFrame(0);
}

bool TestDriver::ClickedThisFrame(std::uint64_t objectId) const
{
    // The surface may be gone too; ask the world for the live ones.
    World& world = runner->GetWorld();
    const std::int64_t frame = world.Timing().FrameCount();
    for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
        // The frame number rules out a click left over from an earlier frame, which a canvas still
        // remembers.
        if (c->LastClickFrame() == frame && (objectId == 0 || c->LastClickedObjectId() == objectId))
            return true;
    }
    return false;
}

// A condition that already holds returns true without running a frame. Otherwise the timeout
// becomes a frame count, rounded up: 0.5 seconds at a delta of 0.2 gives 3 frames. A delta of 0 is
// turned away before the division.
bool TestDriver::WaitUntil(const std::function<bool()>& condition, float timeoutSeconds)
{
    if (condition())
        return true;
    const float delta = runner->FixedDelta();
    if (timeoutSeconds <= 0.0F || delta <= 0.0F)
        return false;
    return runner->RunUntil(condition, static_cast<int>(std::ceil(static_cast<double>(timeoutSeconds) / delta - 1e-6)));
}

void TestDriver::PressKey(KeyCode key)
{
    runner->Backend().QueueKeyPress(key);
    // Only the press has happened on return. The release stays queued until the caller runs
    // another frame, so until then the key is still down.
    runner->RunFrames(1);
}

void TestDriver::PressKey(KeyCode key, std::initializer_list<KeyCode> modifiers)
{
    // Queued before the key because the backend replays events in order: on the first frame the
    // modifiers are down when the key goes down. On the second they go up just before it.
    for (const KeyCode modifier : modifiers) {
        runner->Backend().Queue([modifier](InputState& input) { input.SetKey(modifier, true); });
        runner->Backend().Queue([modifier](InputState& input) { input.SetKey(modifier, false); }, 1);
    }
    PressKey(key);
}

std::string TestDriver::ReadText(const GameObject& object) const
{
    const Text* text = object.GetComponentInChildren<Text>(true);
    if (text == nullptr)
        throw Base::InvalidOperationException("\"" + object.Name() + "\" has no text");
    return text->GetText();
}

std::string TestDriver::DumpTree() const
{
    return DumpTree(runner->GetWorld().Root());
}

std::string TestDriver::DumpTree(const GameObject& from) const
{
    std::string out;
    const RectTransform& t = from.Transform();
    // Starting from the object's own world matrix gives a partial dump the same coordinates as a
    // dump of the whole tree.
    Dump(from, t.LocalToWorld(), t.LocalRect(), 0, out);
    return out;
}

Canvas* TestDriver::SurfaceOf(GameObject& object) const
{
    // Starts at the object itself, so a canvas is its own surface, and with nested canvases the
    // innermost one is returned.
    for (GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

} // namespace Engine
