#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <optional>

namespace Korvanel::Common::UI::Presenters::Base::Impl {

// The base of framework screen presenters: deferring work on the presenter's own object.
class UIPresenterBase : public Engine::Component {
protected:
    UIPresenterBase() = default;

    // On a routine of this object, never inside the call: after `delay` seconds of game time,
    // or on a later frame without one. It ends, not run, when the object goes away or is
    // hidden; on a hidden object it does not start (logged).
    void PerformAction(std::function<void()> action, std::optional<float> delay = std::nullopt);
    // At the next drain of the main-thread queue.
    static void PerformActionOnMainThread(std::function<void()> action);
};

} // namespace Korvanel::Common::UI::Presenters::Base::Impl
