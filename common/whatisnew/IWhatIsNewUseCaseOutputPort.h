#pragma once

#include "base/Event.h"
#include "common/whatisnew/ShownEventArgs.h"

#include <string_view>

namespace Korvanel::Common::UseCases::WhatIsNew::API {

// The screen of a version's news: it raises Shown once the player has seen the news of a
// version it was asked to show.
class IWhatIsNewUseCaseOutputPort {
public:
    virtual ~IWhatIsNewUseCaseOutputPort() = default;
    virtual ::Base::Event<ShownEventArgs>& Shown() = 0;
    virtual void Show(std::string_view version) = 0;
};

} // namespace Korvanel::Common::UseCases::WhatIsNew::API
