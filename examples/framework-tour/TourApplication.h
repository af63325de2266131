#pragma once

#include "common/context/BaseApplication.h"

namespace Korvanel::Examples::FrameworkTour {

// The tour as one of the maker's apps: it stands in for this game's number and package, so
// that its settings, store page and banner candidates are this game's.
class TourApplication final : public Common::App::BaseApplication {
public:
    using BaseApplication::BaseApplication;

    // The localized name ("app.name").
    [[nodiscard]] std::string ApplicationName() const override;
    [[nodiscard]] std::string BundleID() const override;
    [[nodiscard]] std::string IconURL() const override;
    [[nodiscard]] Common::App::KorvanelGamesAppNumber AppNumber() const override;
    [[nodiscard]] std::string PrivacyPolicyURL() const override;
};

} // namespace Korvanel::Examples::FrameworkTour
