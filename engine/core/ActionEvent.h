#pragma once

#include "base/Delegate.h"
#include "base/Multicast.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace Engine {

// A control's parameterless notification (a button's click, an animation's end), which
// screen layouts bind to handlers such as HandleUndoButtonClicked:
//
//     button.OnClick().AddListener(Base::Bind<&Presenter::HandleUndoButtonClicked>(presenter));
//
// Listeners run in the order they were added; while it is raised, ones added run from the
// next raise and ones removed are skipped at once (a click may tear down other controls).
class ActionEvent {
public:
    using Listener = Base::Delegate<void()>;

    void AddListener(Listener listener) { listeners.Add(listener); }
    // Removes the most recent equal delegate.
    void RemoveListener(Listener listener) { listeners.Remove(listener); }
    [[nodiscard]] Base::Subscription Subscribe(std::function<void()> function)
    {
        return listeners.Subscribe(std::move(function));
    }
    void Unsubscribe(Base::Subscription token) { listeners.Unsubscribe(token); }
    void RemoveAllListeners() { listeners.Clear(); }
    [[nodiscard]] std::size_t Count() const { return listeners.Count(); }

    void Invoke() { listeners.Raise(); }

private:
    Base::Multicast<void()> listeners;
};

} // namespace Engine
