#pragma once

#include <optional>
#include <string>

namespace Korvanel::Common::Install::API {

// An identifier of this installation, the same on every run.
class IUniqueIdentifierProvider {
public:
    virtual ~IUniqueIdentifierProvider() = default;
    // None only when no identifier could be made.
    [[nodiscard]] virtual std::optional<std::string> UniqueIdentifier() = 0;
};

} // namespace Korvanel::Common::Install::API
