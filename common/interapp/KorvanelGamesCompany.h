#pragma once

#include "common/interapp/KorvanelGamesCompanyAndroid.h"

#include <string>
#include <string_view>

namespace Korvanel::Common::Company {

// The maker, on the platform the game runs on (Android).
struct KorvanelGamesCompany {
    static constexpr std::string_view Name = "Korvanel Games";
    static constexpr std::string_view ID = "";
    static constexpr std::string_view ProviderToken = "";
    static std::string CanonicalName() { return KorvanelGamesCompanyAndroid::CanonicalName(); }
    static std::string StoreURL() { return KorvanelGamesCompanyAndroid::StoreURL(); }
};

} // namespace Korvanel::Common::Company
