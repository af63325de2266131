#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Button;
class FocusRing;

// Keyboard focus among the controls of the root UI surface it sits on: Tab moves it to the
// next control, Shift+Tab to the previous one (both wrap around), Enter or Space clicks the
// focused one, and a FocusRing around the control shows where it is.
//
// A control counts when a click could reach it now: its button is active, enabled,
// interactable and a tab stop, and hit testing at its middle (on the surface) finds it, so
// nothing under a group that is faded out or lets clicks through counts, nor anything behind
// an overlay that holds clicks: while a modal panel is up, Tab stays inside it. Controls
// follow in reading order: rows from the top, each row from the left.
//
// The mouse or a touch hides the ring; the next Tab shows it again on the control focused
// last, when that still counts, else on the first (Shift+Tab: the last). Only a frame with
// a key pressed or the pointer used does any work; the ring, a child of the focused control,
// moves, fades and goes with it and costs nothing per frame.
class FocusNavigator : public Component {
public:
    // Whether a ring is on a control that shows.
    [[nodiscard]] bool IsRingShown() const;
    // The focused control while its ring shows, else null.
    [[nodiscard]] Button* FocusedButton() const;
    // Takes the ring away (another kind of focus took over); the focus is kept for the next Tab.
    void HideRing();

    // The controls that count now, in focus order (replaces `out`'s contents).
    void CollectControls(std::vector<Button*>& out);

    // Called by the ring as it goes with its control.
    void HandleRingDestroyed(const FocusRing& gone);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        Button* button;
        Vector2 centre;
        Vector2 size;
    };

    void Step(int direction);
    void Activate();
    void Focus(Button& button);
    // The place of the focused control among `controls`; -1 when it does not count now.
    [[nodiscard]] int FocusedIndex() const;

    std::vector<Button*> candidates;
    std::vector<Entry> entries;
    std::vector<Button*> controls;
    std::uint64_t focusedId = 0;
    FocusRing* ring = nullptr;
};

} // namespace Engine
