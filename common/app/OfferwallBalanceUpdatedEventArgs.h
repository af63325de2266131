/*
 * Carries a points balance to event handlers; the explicit constructor keeps a bare number from
 * converting unnoticed.
 */
#pragma once

#include "base/EventArgs.h"

#include <cstdint>

namespace Korvanel::Common::App {

struct OfferwallBalanceUpdatedEventArgs : Base::EventArgs {
    explicit OfferwallBalanceUpdatedEventArgs(std::int32_t currentPoints)
        : CurrentPoints(currentPoints)
    {
    }

    std::int32_t CurrentPoints;
};

} // namespace Korvanel::Common::App
