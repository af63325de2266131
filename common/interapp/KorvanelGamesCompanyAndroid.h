#pragma once

#include <string>
#include <string_view>

namespace Korvanel::Common::Company {

// The maker as the Android store knows it.
struct KorvanelGamesCompanyAndroid {
    static constexpr std::string_view Name = "Korvanel Games";
    static constexpr std::string_view ID = "";
    static constexpr std::string_view ProviderToken = "";
    // The name escaped for a search query: "Korvanel+Games".
    static std::string CanonicalName();
    // The store's search for the maker's apps.
    static std::string StoreURL();
};

} // namespace Korvanel::Common::Company
