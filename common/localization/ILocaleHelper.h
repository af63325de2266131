#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvanel::Common::Localization {

// Translated texts by key.
class ILocaleHelper {
public:
    virtual ~ILocaleHelper() = default;
    // The translation of the key, or the key itself when there is none.
    [[nodiscard]] virtual std::string GetText(std::string_view str) const = 0;
    // The translation of `fmt` (or `fmt` itself) as a composite format ("{0} of {1}"),
    // filled with `args`.
    [[nodiscard]] virtual std::string Format(std::string_view fmt, const std::vector<std::string>& args) const = 0;
};

} // namespace Korvanel::Common::Localization
