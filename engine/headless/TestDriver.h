#pragma once

#include "engine/core/KeyCode.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class Canvas;
class GameObject;

// Drives a headless world the way a player would, for tests and tools: finds objects,
// clicks them through the real input and hit-testing path, reads texts, lets time pass and
// dumps the object tree.
class TestDriver {
public:
    explicit TestDriver(HeadlessRunner& headless)
        : runner(&headless)
    {
    }

    // A live object (active or not) by name, the first in tree order, or by a path of names
    // from the root ("Canvas/Menu/Play"); null when none.
    [[nodiscard]] GameObject* Find(std::string_view nameOrPath) const;
    // The same below `base` (never `base` itself): a name anywhere under it, a path from its
    // children ("Buttons/Ok"), so that a test can reach into one of several alike panels.
    [[nodiscard]] GameObject* Find(const GameObject& base, std::string_view nameOrPath) const;
    // The same, but a missing object throws InvalidOperationException naming it.
    [[nodiscard]] GameObject& Get(std::string_view nameOrPath) const;
    [[nodiscard]] GameObject& Get(const GameObject& base, std::string_view nameOrPath) const;

    // Presses and releases at the centre of the object's rectangle on the next frame, runs
    // that frame, and tells whether the click reached the object's button (its own or its
    // nearest ancestor's). A click that an overlay blocks, that lands on a non-interactable
    // button or on a hidden object does not.
    bool Click(GameObject& target);
    bool Click(std::string_view nameOrPath) { return Click(Get(nameOrPath)); }
    bool Click(const GameObject& base, std::string_view nameOrPath) { return Click(Get(base, nameOrPath)); }
    // Presses and releases at a point of the window on the next frame and runs it; true when
    // some button took the click. The point is in window pixels, origin at the lower left,
    // y up: the input's own coordinates, not the UI units of DumpTree (a Canvas's
    // CanvasToScreen converts those).
    bool ClickAt(Vector2 pixels);
    // The key goes down on the next frame (which runs) and up on the one after.
    void PressKey(KeyCode key);
    // A chord: the modifiers (Control, Shift) go down on the next frame, the key after them
    // on the same frame, which runs; all go up on the one after.
    void PressKey(KeyCode key, std::initializer_list<KeyCode> modifiers);
    // The text of the first Text label on the object or below it.
    [[nodiscard]] std::string ReadText(std::string_view nameOrPath) const { return ReadText(Get(nameOrPath)); }
    [[nodiscard]] std::string ReadText(const GameObject& base, std::string_view nameOrPath) const
    {
        return ReadText(Get(base, nameOrPath));
    }
    [[nodiscard]] std::string ReadText(const GameObject& object) const;

    // Waiting. Advance runs whole frames of the runner's fixed delta until `seconds` have
    // passed. WaitUntil runs frames until `condition` holds (looking before the first and
    // after each), at most `timeoutSeconds` worth of them; false when it never held, so a
    // test waiting for what never comes fails instead of hanging.
    void Advance(float seconds) { runner->RunFor(seconds); }
    bool WaitUntil(const std::function<bool()>& condition, float timeoutSeconds);

    // One line per object: indentation by depth, the name, "inactive" when hidden by its own
    // flag, "destroyed" when queued for destruction, and its bounds in root UI units.
    [[nodiscard]] std::string DumpTree() const;
    [[nodiscard]] std::string DumpTree(const GameObject& from) const;

private:
    [[nodiscard]] Canvas* SurfaceOf(GameObject& object) const;
    // Whether a surface's button took a click on the frame that just ran: the button of
    // the object with this id, or any for 0 (ids start at 1).
    [[nodiscard]] bool ClickedThisFrame(std::uint64_t objectId) const;

    HeadlessRunner* runner;
};

} // namespace Engine
