#pragma once

#include "common/app/KorvanelGamesAppNumber.h"
#include "common/localization/DeviceLanguage.h"

#include <optional>
#include <string>

namespace Korvanel::Common::CrossPromotion::API {

// One of the maker's apps as a banner can offer it.
class ICrossPromotionAd {
public:
    virtual ~ICrossPromotionAd() = default;
    [[nodiscard]] virtual App::KorvanelGamesAppNumber AppNumber() const = 0;
    // The device language the app needs, or none when it speaks every language.
    [[nodiscard]] virtual std::optional<Localization::DeviceLanguage> RequiredLanguage() const = 0;
    // Where a tap on the banner leads: the app's store page.
    [[nodiscard]] virtual const std::string& StoreURL() const = 0;
};

} // namespace Korvanel::Common::CrossPromotion::API
