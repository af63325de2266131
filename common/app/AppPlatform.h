/*
 * Numbers the platforms from 0, with Unknown set apart at 999.
 */
#pragma once

#include <cstdint>

namespace Korvanel::Common::App {

enum class AppPlatform : std::int32_t {
    Android = 0,
    IOS = 1,
    WebPlayer = 2,
    WindowsPhone8 = 3,
    Unknown = 999,
};

} // namespace Korvanel::Common::App
