/*
 * Decides whether a version's news goes on the screen and stores the version once the screen
 * reports it as shown. Show only asks the output port; the port's Shown event leads back to
 * HandleShown, which happens only between RegisterForEvents and UnregisterForEvents.
 */
#include "common/whatisnew/WhatIsNewUseCase.h"

#include "base/Delegate.h"
#include "base/Exceptions.h"

namespace Korvanel::Common::UseCases::WhatIsNew::Impl {

namespace {

template <typename T>
T* Required(T* value, const char* name)
{
    if (value == nullptr)
        throw ::Base::ArgumentNullException(name);
    return value;
}

} // namespace

WhatIsNewUseCase::WhatIsNewUseCase(Install::API::IInstallation* installation, API::IWhatIsNewUseCaseOutputPort* outputPort)
    : installation(Required(installation, "installation"))
    , outputPort(Required(outputPort, "outputPort"))
{
}

void WhatIsNewUseCase::Show(std::string_view version)
{
    // Storing first makes the comparison below match, so a new install leaves without a display as
    // long as the store works.
    if (installation->IsNewInstall())
        gateway.SetLastVersionShown(version);
    if (version == gateway.GetLastVersionShown())
        return;
    outputPort->Show(version);
}

void WhatIsNewUseCase::RegisterForEvents()
{
    outputPort->Shown() += ::Base::Bind<&WhatIsNewUseCase::HandleShown>(this);
}

void WhatIsNewUseCase::UnregisterForEvents()
{
    outputPort->Shown() -= ::Base::Bind<&WhatIsNewUseCase::HandleShown>(this);
}

void WhatIsNewUseCase::HandleShown(const void*, const API::ShownEventArgs& e)
{
    // Stored before the event goes on, so listeners that read the store find this version.
    gateway.SetLastVersionShown(e.Version);
    OnShown(e);
}

void WhatIsNewUseCase::OnShown(const API::ShownEventArgs& e)
{
    shown.Raise(this, e);
}

} // namespace Korvanel::Common::UseCases::WhatIsNew::Impl
