#pragma once

#include "common/usecases/IUseCaseInputPort.h"

namespace Korvanel::Common::CrossPromotion::API {

// The rotating banner of the maker's other apps.
class ICrossPromotionAdUseCaseInputPort : public UseCases::Base::API::IUseCaseInputPort {
public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace Korvanel::Common::CrossPromotion::API
