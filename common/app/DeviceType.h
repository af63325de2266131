/*
 * Numbers the kinds of device from 1, with Unknown at 999.
 */
#pragma once

#include <cstdint>

namespace Korvanel::Common::App {

enum class DeviceType : std::int32_t {
    Phone = 1,
    Tablet = 2,
    Phablet = 3,
    Unknown = 999,
};

} // namespace Korvanel::Common::App
