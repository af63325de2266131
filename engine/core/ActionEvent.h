#pragma once

#include "base/Delegate.h"
#include "base/Event.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// A control's parameterless notification (a button's click, an animation's end), which
// screen layouts bind to handlers such as HandleUndoButtonClicked:
//
//     button.OnClick().AddListener(Base::Bind<&Presenter::HandleUndoButtonClicked>(presenter));
//
// Listeners run in the order they were added; ones added or removed while it is raised
// take effect from the next raise.
class ActionEvent {
public:
    using Listener = Base::Delegate<void()>;

    void AddListener(Listener listener) { entries.push_back(Entry { listener, {}, 0 }); }
    // Removes the most recent equal delegate.
    void RemoveListener(Listener listener);
    [[nodiscard]] Base::Subscription Subscribe(std::function<void()> function);
    void Unsubscribe(Base::Subscription token);
    void RemoveAllListeners() { entries.clear(); }
    [[nodiscard]] std::size_t Count() const { return entries.size(); }

    void Invoke();

private:
    struct Entry {
        Listener listener;
        std::function<void()> function;
        std::uint64_t token;
    };

    std::vector<Entry> entries;
    std::uint64_t lastToken = 0;
};

} // namespace Engine
