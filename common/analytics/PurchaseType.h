#pragma once

#include <cstdint>
#include <string>

namespace Korvanel::Common::Analytics::API {

enum class PurchaseType : std::int32_t {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

// The value's name; the decimal number for a value without one.
std::string ToString(PurchaseType type);

} // namespace Korvanel::Common::Analytics::API
