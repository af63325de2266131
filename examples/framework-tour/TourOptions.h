#pragma once

#include "common/settings/Ambient.h"
#include "common/settings/AppSettingsStore.h"

namespace Korvanel::Examples::FrameworkTour {

// What a run of the tour is told from outside: where its remote settings come from.
struct TourOptions {
    Common::Settings::Impl::Http::AppSettingsStore settingsStore;
    Common::Settings::Impl::Http::Ambient ambient = Common::Settings::Impl::Http::Ambient::Live;
};

} // namespace Korvanel::Examples::FrameworkTour
