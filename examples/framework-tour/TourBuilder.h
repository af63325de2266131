#pragma once

#include "examples/framework-tour/TourOptions.h"

namespace Korvanel::Examples::FrameworkTour {

class TourContext;

// Puts the tour into the current engine world: the context first (it makes the app-wide
// services and their objects), then the root surface with the screen.
struct TourBuilder {
    static TourContext& Build(TourOptions options);
};

} // namespace Korvanel::Examples::FrameworkTour
