#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {

// One queued notice.
struct Notification {
    Notification(std::string title, std::string message, float delayInSeconds, float durationInSeconds,
        std::optional<std::string> dismissButtonTitle, std::function<void()> onShown,
        std::function<void()> onCompletion)
        : Title(std::move(title))
        , Message(std::move(message))
        , DelayInSeconds(delayInSeconds)
        , DurationInSeconds(durationInSeconds)
        , DismissButtonTitle(std::move(dismissButtonTitle))
        , OnShown(std::move(onShown))
        , OnCompletion(std::move(onCompletion))
    {
    }

    // Shown upper-cased.
    std::string Title;
    // May be empty: then only the title shows.
    std::string Message;
    // The wait before the show animation starts.
    float DelayInSeconds;
    // How long the notice stays once shown; 0 keeps it until it is dismissed or hidden.
    float DurationInSeconds;
    // The dismiss button's caption; none means no button and no overlay.
    std::optional<std::string> DismissButtonTitle;
    // When the show animation has finished; may be empty.
    std::function<void()> OnShown;
    // When the hide animation has finished; may be empty.
    std::function<void()> OnCompletion;
};

} // namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl
