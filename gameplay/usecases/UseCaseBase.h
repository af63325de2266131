#pragma once

#include "gameplay/usecases/IUseCase.h"

namespace Korvanel::Games::Quillory::UseCases::API {

// A use case that listens to nothing unless it says otherwise.
class UseCaseBase : public virtual IUseCase {
public:
    void RegisterForEvents() override { }
    void UnregisterForEvents() override { }
};

} // namespace Korvanel::Games::Quillory::UseCases::API
