#pragma once

#include "base/EventArgs.h"
#include "base/Multicast.h"

namespace Base {

// A multicast notification with a sender and an argument object:
// `event += Bind<&T::Handle>(this)`, `event -= Bind<&T::Handle>(this)`,
// `auto token = event.Subscribe(lambda)`, `event.Raise(this, args)`. Handlers run in
// subscription order with Multicast's rules for changes made while raising.
template <typename Args = EventArgs>
class Event : public Multicast<void(const void*, const Args&)> {
public:
    using typename Multicast<void(const void*, const Args&)>::Handler;

    void operator+=(Handler handler) { this->Add(handler); }
    void operator-=(Handler handler) { this->Remove(handler); }
};

} // namespace Base
