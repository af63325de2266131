#pragma once

#include "gameplay/deadend/IDeadEndWarningGateway.h"

namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl {

// Keeps the switch for as long as it lives; it starts off.
class InMemoryDeadEndWarningGateway final : public IDeadEndWarningGateway {
public:
    bool LoadEnabledValue() override { return enabled; }
    void SaveEnabledValue(bool value) override { enabled = value; }

private:
    bool enabled = false;
};

} // namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl
