#pragma once

#include "common/crosspromotion/CrossPromotionAd.h"

#include <optional>

namespace Korvanel::Common::CrossPromotion::Impl {

// The ads that can be made: Tarnbel and Quorith for every language, Selvane in Portuguese
// and Ulmira in English, each leading to the app's store page.
struct CrossPromotionAdFactory {
    // Throws Base::InvalidOperationException for an app without an ad.
    [[nodiscard]] static CrossPromotionAd MakeCrossPromotionAd(App::KorvanelGamesAppNumber appNumber);
    [[nodiscard]] static std::optional<CrossPromotionAd> GetCrossPromotionAdOrDefault(App::KorvanelGamesAppNumber appNumber);
};

} // namespace Korvanel::Common::CrossPromotion::Impl
