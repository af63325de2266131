#pragma once

#include "common/persistence/IUniqueIdentifierProvider.h"

#include <string_view>

namespace Korvanel::Common::Install::Impl {

// A random version-4 UUID ("0f8c3b1e-2d4a-4c6b-9e1f-7a2b3c4d5e6f") made from the operating
// system's random generator on first use and kept in the preference store, so it stays
// the same until the store is cleared.
class UniqueIdentifierProvider final : public API::IUniqueIdentifierProvider {
public:
    static constexpr std::string_view PreferencesKeyUDID = "PreferencesKeyUDID";

    // The stored one, else a new one that is stored; a failure to store is logged and the
    // new value still returned, a failure to make one is logged and gives none.
    [[nodiscard]] std::optional<std::string> UniqueIdentifier() override;

    // A new random UUID in its 36-character lower-case form; none (logged) when the system
    // gives no random bytes.
    [[nodiscard]] static std::optional<std::string> MakeUUID();
};

} // namespace Korvanel::Common::Install::Impl
