#pragma once

#include "base/Event.h"

#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::Tutorial::API {

// One board of the tutorial with its instructions. It raises Completed once the board is
// cleared and its closing alert has gone.
class IStep {
public:
    virtual ~IStep() = default;
    virtual Base::Event<Base::EventArgs>& Completed() = 0;
    virtual void RegisterForEvents() = 0;
    virtual void UnregisterForEvents() = 0;
    virtual void Start() = 0;
    // Reported with "stepCompleted".
    [[nodiscard]] virtual std::string_view ID() const = 0;
};

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::API
