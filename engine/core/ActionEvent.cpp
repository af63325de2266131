/*
 * Removes, adds and calls listeners kept in one list, where an entry holds either a delegate or a
 * function with its token.
 */
#include "engine/core/ActionEvent.h"

#include <utility>

namespace Engine {

void ActionEvent::RemoveListener(Listener listener)
{
    // The index is tested before it is lowered, so the backward walk ends at zero without wrapping
    // the unsigned value.
    for (std::size_t n = entries.size(); n-- > 0;) {
        if (!entries[n].function && entries[n].listener == listener) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(n));
            return;
        }
    }
}

Base::Subscription ActionEvent::Subscribe(std::function<void()> function)
{
    Base::Subscription token { ++lastToken };
    entries.push_back(Entry { Listener {}, std::move(function), token.id });
    return token;
}

void ActionEvent::Unsubscribe(Base::Subscription token)
{
    // The function test keeps delegate entries out, whatever token they carry.
    std::erase_if(entries, [&](const Entry& e) { return e.function && e.token == token.id; });
}

void ActionEvent::Invoke()
{
    if (entries.empty())
        return;
    // A snapshot: a listener may destroy the control or rebind it.
    const std::vector<Entry> snapshot = entries;
    for (const Entry& e : snapshot) {
        if (e.function)
            e.function();
        else
            e.listener();
    }
}

} // namespace Engine
