#pragma once

#include <cstdint>
#include <string>

namespace Korvanel::Common::App {

// The maker's apps. The value's name is what analytics reports.
enum class KorvanelGamesAppNumber : std::int32_t {
    Vesko = 1,
    Tarnbel = 2,
    Quorith = 3,
    Mobrack = 4,
    Selvane = 5,
    Ulmira = 6,
    Quillory = 7,
};

// "Ulmira" for Ulmira; the decimal number for a value without a name.
std::string ToString(KorvanelGamesAppNumber app);

} // namespace Korvanel::Common::App
