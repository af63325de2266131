#pragma once

namespace Korvanel::Common::UseCases::Base::API {

// What a framework use case does when its screen is enabled and disabled.
class IUseCaseInputPort {
public:
    virtual ~IUseCaseInputPort() = default;
    virtual void RegisterForEvents() = 0;
    // Removes exactly what RegisterForEvents added.
    virtual void UnregisterForEvents() = 0;
};

} // namespace Korvanel::Common::UseCases::Base::API
