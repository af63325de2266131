#pragma once

#include "common/crosspromotion/ICrossPromotionAdProvider.h"
#include "common/localization/ISystemLanguageProvider.h"

#include <cstddef>
#include <vector>

namespace Quillory::Testing {
class CommonStaticReset;
}

namespace Korvanel::Common::CrossPromotion::Impl {

// Offers the ads of apps that are not installed and that speak the device's language,
// never the same one twice in a row: each pick is uniform among the available ads but the
// one picked last (by any provider of the process), or the only one.
class CrossPromotionAdProvider final : public API::ICrossPromotionAdProvider {
public:
    // Throws Base::ArgumentNullException("systemLanguageProvider") for none. Whether an app
    // is installed and the device's language are read here, once.
    CrossPromotionAdProvider(const Localization::ISystemLanguageProvider* systemLanguageProvider,
        const std::vector<CrossPromotionAd>& crossPromotionAds);

    [[nodiscard]] std::optional<CrossPromotionAd> GetCrossPromotionAdOrDefault() override;
    [[nodiscard]] const std::vector<CrossPromotionAd>& AvailableAds() const { return available; }

private:
    friend class ::Quillory::Testing::CommonStaticReset;
    // Starts at 0, so that the first pick among several is never the first ad.
    static inline std::size_t previousIndex = 0;

    std::vector<CrossPromotionAd> available;
};

} // namespace Korvanel::Common::CrossPromotion::Impl
