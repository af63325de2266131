#pragma once

#include "gameplay/autohint/IAutoHintGateway.h"

namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl {

// Keeps the switch for as long as it lives; it starts on.
class InMemoryAutoHintGateway final : public IAutoHintGateway {
public:
    bool LoadEnabledValue() override { return enabled; }
    void SaveEnabledValue(bool value) override { enabled = value; }

private:
    bool enabled = true;
};

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl
