#pragma once

#include <string>
#include <string_view>

namespace Korvanel::Common::UseCases::WhatIsNew::API {

// Which version's news the player saw last.
class IWhatIsNewGateway {
public:
    virtual ~IWhatIsNewGateway() = default;
    virtual void SetLastVersionShown(std::string_view version) = 0;
    // Empty when none is known.
    [[nodiscard]] virtual std::string GetLastVersionShown() const = 0;
};

} // namespace Korvanel::Common::UseCases::WhatIsNew::API
