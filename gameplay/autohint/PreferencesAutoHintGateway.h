#pragma once

#include "gameplay/autohint/IAutoHintGateway.h"

#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl {

// Keeps the switch in the preferences; a switch never stored is on.
class PreferencesAutoHintGateway final : public IAutoHintGateway {
public:
    static constexpr std::string_view EnabledKey = "mobi.korvanelgames.quillory.usecases.autohint.Enabled";

    bool LoadEnabledValue() override;
    void SaveEnabledValue(bool value) override;
};

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl
