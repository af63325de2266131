#pragma once

#include <string>
#include <string_view>

namespace Korvanel::Common::Utils {

// Escaping text for a URL: letters, digits and "-._~" stay as they are, every other byte
// becomes %XX (upper-case hexadecimal).
struct UrlEscape {
    // A space becomes "%20".
    static std::string Percent(std::string_view text);
    // A space becomes "+", as in search queries.
    static std::string Form(std::string_view text);
};

} // namespace Korvanel::Common::Utils
