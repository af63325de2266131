#pragma once

#include <cstdint>

namespace Korvanel::Common::Settings::Impl::Http {

// The platform whose entries of the settings document apply.
enum class Platform : std::int32_t {
    IOS = 0,
    Android = 1,
};

} // namespace Korvanel::Common::Settings::Impl::Http
