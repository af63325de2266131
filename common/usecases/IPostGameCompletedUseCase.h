#pragma once

namespace Korvanel::Common::UseCases::Base::API {

// A use case that may run after a game was completed.
class IPostGameCompletedUseCase {
public:
    virtual ~IPostGameCompletedUseCase() = default;
    [[nodiscard]] virtual bool WillExecute() const = 0;
};

} // namespace Korvanel::Common::UseCases::Base::API
