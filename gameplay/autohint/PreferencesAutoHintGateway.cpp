/*
 * Keeps the hint switch as one boolean in the preferences.
 */
#include "gameplay/autohint/PreferencesAutoHintGateway.h"

#include "common/utils/PreferencesHelper.h"

namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl {

using Korvanel::Common::Utils::PreferencesHelper;

bool PreferencesAutoHintGateway::LoadEnabledValue()
{
    // The key check comes first, so a missing key gives true and a stored false stays false.
    return !PreferencesHelper::HasKey(EnabledKey) || PreferencesHelper::GetBool(EnabledKey);
}

void PreferencesAutoHintGateway::SaveEnabledValue(bool value)
{
    PreferencesHelper::SetBool(EnabledKey, value);
}

} // namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl
