#pragma once

#include "engine/core/KeyCode.h"
#include "engine/headless/HeadlessRunner.h"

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
    // The same, but a missing object throws InvalidOperationException naming it.
    [[nodiscard]] GameObject& Get(std::string_view nameOrPath) const;

    // Presses and releases at the centre of the object's rectangle on the next frame, runs
    // that frame, and tells whether the click reached the object's button (its own or its
    // nearest ancestor's). A click that an overlay blocks, that lands on a non-interactable
    // button or on a hidden object does not.
    bool Click(std::string_view nameOrPath);
    // The key goes down on the next frame (which runs) and up on the one after.
    void PressKey(KeyCode key);
    // The text of the first Text label on the object or below it.
    [[nodiscard]] std::string ReadText(std::string_view nameOrPath) const;
    // Runs whole frames of the runner's fixed delta until `seconds` have passed.
    void Advance(float seconds) { runner->RunFor(seconds); }

    // One line per object: indentation by depth, the name, "inactive" when hidden by its own
    // flag, "destroyed" when queued for destruction, and its bounds in root UI units.
    [[nodiscard]] std::string DumpTree() const;
    [[nodiscard]] std::string DumpTree(const GameObject& from) const;

private:
    [[nodiscard]] Canvas* SurfaceOf(GameObject& object) const;

    HeadlessRunner* runner;
};

} // namespace Engine
