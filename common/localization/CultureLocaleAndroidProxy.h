#pragma once

#include <optional>
#include <string>

namespace Korvanel::Common::Locale::Impl {

// The default locale's codes from the Java runtime (java.util.Locale.getDefault()); a failed
// call is logged and gives none.
class CultureLocaleAndroidProxy {
public:
    [[nodiscard]] std::optional<std::string> GetLocaleLanguage();
    [[nodiscard]] std::optional<std::string> GetLocaleCountry();
};

} // namespace Korvanel::Common::Locale::Impl
