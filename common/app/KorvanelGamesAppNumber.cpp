/*
 * Turns an app number into its name, or into decimal digits when no case matches.
 */
#include "common/app/KorvanelGamesAppNumber.h"

namespace Korvanel::Common::App {

std::string ToString(KorvanelGamesAppNumber app)
{
    switch (app) {
    case KorvanelGamesAppNumber::Vesko: return "Vesko";
    case KorvanelGamesAppNumber::Tarnbel: return "Tarnbel";
    case KorvanelGamesAppNumber::Quorith: return "Quorith";
    case KorvanelGamesAppNumber::Mobrack: return "Mobrack";
    case KorvanelGamesAppNumber::Selvane: return "Selvane";
    case KorvanelGamesAppNumber::Ulmira: return "Ulmira";
    case KorvanelGamesAppNumber::Quillory: return "Quillory";
    }
    // Reached by a number cast to the enum without a matching case: 42 gives "42".
    return std::to_string(static_cast<std::int32_t>(app));
}

} // namespace Korvanel::Common::App
