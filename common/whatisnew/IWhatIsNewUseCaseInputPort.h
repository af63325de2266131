#pragma once

#include "base/Event.h"
#include "common/usecases/IUseCaseInputPort.h"
#include "common/whatisnew/ShownEventArgs.h"

#include <string_view>

namespace Korvanel::Common::UseCases::WhatIsNew::API {

// Shows what is new in a version once.
class IWhatIsNewUseCaseInputPort : public UseCases::Base::API::IUseCaseInputPort {
public:
    // Raised when the player has seen the news of a version.
    virtual ::Base::Event<ShownEventArgs>& Shown() = 0;
    virtual void Show(std::string_view version) = 0;
};

} // namespace Korvanel::Common::UseCases::WhatIsNew::API
