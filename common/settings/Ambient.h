#pragma once

#include <cstdint>
#include <string>

namespace Korvanel::Common::Settings::Impl::Http {

// Which copy of the settings an app reads: the players' or the one for trying changes out.
enum class Ambient : std::int32_t {
    Live = 0,
    Staging = 1,
};

// "Live", "Staging"; the decimal number for a value without a name.
std::string ToString(Ambient ambient);

} // namespace Korvanel::Common::Settings::Impl::Http
