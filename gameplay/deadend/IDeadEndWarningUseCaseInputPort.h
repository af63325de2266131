#pragma once

#include "base/INotifyPropertyChanged.h"
#include "gameplay/usecases/IUseCase.h"

namespace Korvanel::Games::Quillory::UseCases::DeadEnd::API {

// Warns the player when the board can no longer be cleared; the switch is announced as
// "Enabled" when it changes.
class IDeadEndWarningUseCaseInputPort : public virtual UseCases::API::IUseCase, public ::Base::INotifyPropertyChanged {
public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::DeadEnd::API
