#pragma once

#include <functional>
#include <utility>

// Calling optional callbacks: nothing happens when the callback is not set.
struct ActionExtensions {
    template <typename... Args>
    static void InvokeSafely(const std::function<void(Args...)>& action, Args... args)
    {
        if (action)
            action(std::forward<Args>(args)...);
    }
};
