#pragma once

#include "base/EventArgs.h"

namespace Engine {

// The payload of Task::Finished: whether the task was stopped by hand (Stop) rather than
// running to its end.
struct TaskFinishedEventArgs : Base::EventArgs {
    explicit TaskFinishedEventArgs(bool manual)
        : Manual(manual)
    {
    }

    bool Manual;
};

} // namespace Engine
