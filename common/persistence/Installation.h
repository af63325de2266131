#pragma once

#include "common/persistence/IInstallation.h"

#include <optional>
#include <string_view>

namespace Korvanel::Common::Install::Impl {

// The install date, read from the preference store; the first run records it.
class Installation final : public API::IInstallation {
public:
    static constexpr std::string_view PreferencesKeyInstallDate = "com.korvanelgames.common.install.utcinstalldate";

    // Now (Engine::Clock) as the date of a first run.
    Installation();
    // `utcNow` becomes the install date when none is stored yet, but only when it is marked
    // as UTC; otherwise nothing is recorded.
    explicit Installation(Base::DateTime utcNow);

    [[nodiscard]] Base::DateTime UTCInstallDate() const override;
    [[nodiscard]] bool IsNewInstall() const override { return isNewInstall; }
    // Whether the install date is in the store.
    [[nodiscard]] bool IsPersisted() const;

private:
    std::optional<Base::DateTime> installDate;
    bool isNewInstall = false;
};

} // namespace Korvanel::Common::Install::Impl
