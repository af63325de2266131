#pragma once

#include <string>

namespace Korvanel::Common::Notifications::API {

// A notice posted to the framework's notification centre.
class INotification {
public:
    virtual ~INotification() = default;
    [[nodiscard]] virtual const std::string& Title() const = 0;
    [[nodiscard]] virtual const std::string& Message() const = 0;
    [[nodiscard]] virtual const std::string& Footer() const = 0;
    [[nodiscard]] virtual float DurationInMilliseconds() const = 0;
};

} // namespace Korvanel::Common::Notifications::API
