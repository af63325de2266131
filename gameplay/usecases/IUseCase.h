#pragma once

namespace Korvanel::Games::Quillory::UseCases::API {

// What every use case and presenter does when its screen is enabled and disabled.
class IUseCase {
public:
    virtual ~IUseCase() = default;
    // Subscribes to everything the object listens to.
    virtual void RegisterForEvents() = 0;
    // Removes exactly those subscriptions.
    virtual void UnregisterForEvents() = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::API
