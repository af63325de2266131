#pragma once

#include "engine/core/Component.h"

#include <deque>
#include <functional>

namespace Quillory::Testing {
class CommonStaticReset;
}

namespace Korvanel::Common::Utils {

// Defers work to the frame loop: the process-wide queue of actions is drained, first in
// first out, in the every-frame hook of this component, so an object carrying it must be
// in the scene for queued actions to run. An action queued during the drain runs in the
// same drain. An action that throws is logged and the drain goes on. Main thread only.
class MainThreadHelper : public Engine::Component {
public:
    // A missing action is ignored.
    static void InvokeOnMainThread(std::function<void()> action);
    [[nodiscard]] static std::size_t PendingCount();

protected:
    void Update() override;

private:
    friend class ::Quillory::Testing::CommonStaticReset;
    static std::deque<std::function<void()>>& Queue();
};

} // namespace Korvanel::Common::Utils
