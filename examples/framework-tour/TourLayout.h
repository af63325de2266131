#pragma once

#include "engine/core/Template.h"

namespace Korvanel::Examples::FrameworkTour {

class TourContext;

// The tour's root surface: its screen (a header with the app's facts and the clock, a card
// for the round, a card for the records and the settings), the cross-promotion banners
// along the bottom edge, the what's-new panel and the rating dialog above them. Laid out
// side by side on a landscape surface and stacked on a portrait one; the texts come from
// the context's localized strings.
class TourLayout {
public:
    static constexpr float ReferenceWidth = 1280.0F;
    static constexpr float ReferenceHeight = 720.0F;
    static constexpr float MatchWidthOrHeight = 0.5F;

    // Instantiate it under the scene root, after the context has been created.
    [[nodiscard]] static Engine::Template Template(const TourContext& context);
};

} // namespace Korvanel::Examples::FrameworkTour
