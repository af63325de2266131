#pragma once

#include "base/EventArgs.h"

#include <string>

namespace Base {

// Says which property of the sender changed.
struct PropertyChangedEventArgs : EventArgs {
    explicit PropertyChangedEventArgs(std::string propertyName)
        : PropertyName(std::move(propertyName))
    {
    }

    std::string PropertyName;
};

} // namespace Base
