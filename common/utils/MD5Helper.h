#pragma once

#include <string>
#include <string_view>

namespace Korvanel::Common::Utils {

struct MD5Helper {
    // The MD5 digest of the text's bytes (UTF-8) as 32 lower-case hexadecimal digits, each
    // byte high nibble first; empty (logged) when the crypto library refuses. A checksum for
    // matching data, not a protection of anything.
    static std::string MD5Sum(std::string_view strToEncrypt);
};

} // namespace Korvanel::Common::Utils
