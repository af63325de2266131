#pragma once

#include "gameplay/deadend/IDeadEndWarningGateway.h"

#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl {

// Keeps the switch in the preferences. Unlike the other switches, one never stored is
// off: the warning is an aid the player asks for, not part of the game as it comes.
class PreferencesDeadEndWarningGateway final : public IDeadEndWarningGateway {
public:
    static constexpr std::string_view EnabledKey = "mobi.korvanelgames.quillory.usecases.deadend.Enabled";

    bool LoadEnabledValue() override;
    void SaveEnabledValue(bool value) override;
};

} // namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl
