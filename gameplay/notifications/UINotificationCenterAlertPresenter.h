#pragma once

#include "gameplay/notifications/UINotificationCenterPresenterBase.h"

#include <string>
#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {

// Short alerts ("Oh Yeah!", "Sounds Enabled"): long messages are wrapped into lines of at
// most 40 characters before they are queued.
class UINotificationCenterAlertPresenter : public UINotificationCenterPresenterBase {
public:
    static constexpr int MaximumLineLength = 40;

    struct Utils {
        // Breaks the text at white space into lines of 1 to `maximumLineLength` characters,
        // each as long as it can be; a word longer than that is left whole.
        [[nodiscard]] static std::string SplitToLines(std::string_view stringToSplit, int maximumLineLength);
    };

    void Show(std::string title, std::string message, float delayInSeconds, float durationInSeconds,
        std::optional<std::string> dismissButtonTitle = std::nullopt, std::function<void()> onShown = {},
        std::function<void()> onCompletion = {}) override;
};

} // namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl
