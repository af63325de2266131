#pragma once

#include <cstdint>

namespace Korvanel::Common::Settings::Impl::Http {

// The layout of the settings document on the store.
enum class APIVersion : std::int32_t {
    V1 = 0,
};

} // namespace Korvanel::Common::Settings::Impl::Http
