/*
 * Holds one ad as plain values: the app it is for, the language it needs and its store link. The
 * constructor takes all three, and there are no setters. CrossPromotionAdFactory fills them in and
 * returns ads by value.
 */
#pragma once

#include "common/crosspromotion/ICrossPromotionAd.h"

namespace Korvanel::Common::CrossPromotion::Impl {

class CrossPromotionAd final : public API::ICrossPromotionAd {
public:
    CrossPromotionAd(App::KorvanelGamesAppNumber appNumber, std::optional<Localization::DeviceLanguage> requiredLanguage,
        std::string storeURL)
        : appNumber(appNumber)
        , requiredLanguage(requiredLanguage)
        , storeURL(std::move(storeURL))
    {
    }

    [[nodiscard]] App::KorvanelGamesAppNumber AppNumber() const override { return appNumber; }
    // Empty means that the ad needs no particular language, as for Tarnbel and Quorith.
    [[nodiscard]] std::optional<Localization::DeviceLanguage> RequiredLanguage() const override { return requiredLanguage; }
    // Refers to this ad's own string, so it must not be kept longer than the ad.
    [[nodiscard]] const std::string& StoreURL() const override { return storeURL; }

    // "[CrossPromotionAd: AppNumber=Ulmira, StoreURL=market://details?id=..., RequiredLanguage=English]",
    // the language empty when there is none.
    [[nodiscard]] std::string ToString() const;

private:
    App::KorvanelGamesAppNumber appNumber;
    std::optional<Localization::DeviceLanguage> requiredLanguage;
    std::string storeURL;
};

} // namespace Korvanel::Common::CrossPromotion::Impl
