#pragma once

#include "common/crosspromotion/CrossPromotionAd.h"

#include <optional>

namespace Korvanel::Common::CrossPromotion::API {

// Picks the next ad to show.
class ICrossPromotionAdProvider {
public:
    virtual ~ICrossPromotionAdProvider() = default;
    // None when no ad is available.
    [[nodiscard]] virtual std::optional<Impl::CrossPromotionAd> GetCrossPromotionAdOrDefault() = 0;
};

} // namespace Korvanel::Common::CrossPromotion::API
