#pragma once

#include "base/Event.h"
#include "gameplay/usecases/IUseCase.h"

namespace Korvanel::Games::Quillory::UseCases::Tutorial::API {

// The tutorial as its screen sees it: start it, and hear when every step is done (at
// once when there is nothing left to play).
class ITutorialUseCaseInputPort : public virtual UseCases::API::IUseCase {
public:
    virtual void Start() = 0;
    virtual Base::Event<Base::EventArgs>& Completed() = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::API
