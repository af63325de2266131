#pragma once

namespace Base {

// The payload of a plain notification; events with data derive their own argument types.
struct EventArgs {
    static const EventArgs Empty;
};

inline const EventArgs EventArgs::Empty {};

} // namespace Base
