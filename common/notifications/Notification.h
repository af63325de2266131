/*
 * Carries the texts and duration of one notice. The values are set at construction and have no
 * setters, so a notice can be shared between handlers.
 */
#pragma once

#include "common/notifications/INotification.h"

#include <string>
#include <utility>

namespace Korvanel::Common::Notifications::Impl {

class Notification : public API::INotification {
public:
    // Inside the parentheses the names mean the parameters, not the members, so each string is
    // moved from its argument.
    Notification(std::string title, std::string message, std::string footer, float durationInMilliseconds)
        : title(std::move(title))
        , message(std::move(message))
        , footer(std::move(footer))
        , durationInMilliseconds(durationInMilliseconds)
    {
    }

    // The text getters return references into the notice, valid only while it lives.
    [[nodiscard]] const std::string& Title() const override { return title; }
    [[nodiscard]] const std::string& Message() const override { return message; }
    [[nodiscard]] const std::string& Footer() const override { return footer; }
    [[nodiscard]] float DurationInMilliseconds() const override { return durationInMilliseconds; }

private:
    std::string title;
    std::string message;
    std::string footer;
    float durationInMilliseconds;
};

} // namespace Korvanel::Common::Notifications::Impl
