#pragma once

#include "base/EventArgs.h"

#include <string>

namespace Korvanel::Common::UseCases::WhatIsNew::API {

// The version whose news the player has seen.
struct ShownEventArgs : ::Base::EventArgs {
    explicit ShownEventArgs(std::string version)
        : Version(std::move(version))
    {
    }
    std::string Version;
};

} // namespace Korvanel::Common::UseCases::WhatIsNew::API
