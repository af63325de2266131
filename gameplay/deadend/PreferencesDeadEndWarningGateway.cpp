#include "gameplay/deadend/PreferencesDeadEndWarningGateway.h"

#include "common/utils/PreferencesHelper.h"

namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl {

using Korvanel::Common::Utils::PreferencesHelper;

bool PreferencesDeadEndWarningGateway::LoadEnabledValue()
{
    // Absent reads as off, where the other switches read as on.
    return PreferencesHelper::HasKey(EnabledKey) && PreferencesHelper::GetBool(EnabledKey);
}

void PreferencesDeadEndWarningGateway::SaveEnabledValue(bool value)
{
    PreferencesHelper::SetBool(EnabledKey, value);
}

} // namespace Korvanel::Games::Quillory::UseCases::DeadEnd::Impl
