#pragma once

#include "common/usecases/IPostGameCompletedUseCase.h"
#include "common/usecases/IUseCaseInputPort.h"

namespace Korvanel::Common::UseCases::AskUserRatingOrFeedback::API {

// Asks, when due, whether the player likes the app, and then to rate it or to write.
class IAskUserRatingOrFeedbackUseCase : public UseCases::Base::API::IPostGameCompletedUseCase,
                                        public UseCases::Base::API::IUseCaseInputPort {
public:
    // Decides whether the prompt is due.
    virtual void Start() = 0;
    // Shows the prompt when due; whether it did.
    virtual bool ExecuteIfReady() = 0;
    // Takes a due prompt away and makes it not due.
    virtual void Stop() = 0;
};

} // namespace Korvanel::Common::UseCases::AskUserRatingOrFeedback::API
