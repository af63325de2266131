#pragma once

namespace Korvanel::Common::UseCases::Base::API {

// A use case that may run before a game.
class IPreGameUseCase {
public:
    virtual ~IPreGameUseCase() = default;
    [[nodiscard]] virtual bool WillExecute() const = 0;
};

} // namespace Korvanel::Common::UseCases::Base::API
