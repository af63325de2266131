#pragma once

#include "base/INotifyPropertyChanged.h"
#include "gameplay/usecases/IUseCase.h"

namespace Korvanel::Games::Quillory::UseCases::AutoHint::API {

// Hints that come by themselves after the player has been idle; the switch is announced
// as "Enabled" when it changes.
class IAutoHintUseCaseInputPort : public virtual UseCases::API::IUseCase, public ::Base::INotifyPropertyChanged {
public:
    // Starts the idle count, or resumes it after Stop.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::API
