#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/core/Component.h"

namespace Engine {

// A clickable control. A press and release over its object (or over a child that is not a
// button of its own) reaches it through hit testing; only an interactable button reacts,
// and one that is not still swallows the click.
class Button : public Component {
public:
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Whether Tab reaches it (FocusNavigator); true unless the keyboard has its own way to
    // it, as the arrows have to the board's tiles.
    [[nodiscard]] bool TabStop() const { return tabStop; }
    void SetTabStop(bool value) { tabStop = value; }

    // Bind handlers here: OnClick().AddListener(Base::Bind<&T::HandleXClicked>(t)).
    ActionEvent& OnClick() { return onClick; }

    // A click arrived: runs the handlers when interactable, active and enabled.
    void Click();

private:
    ActionEvent onClick;
    bool interactable = true;
    bool tabStop = true;
};

} // namespace Engine
