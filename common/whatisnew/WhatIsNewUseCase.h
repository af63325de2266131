#pragma once

#include "common/persistence/IInstallation.h"
#include "common/whatisnew/IWhatIsNewUseCaseInputPort.h"
#include "common/whatisnew/IWhatIsNewUseCaseOutputPort.h"
#include "common/whatisnew/WhatIsNewPreferencesGateway.h"

namespace Korvanel::Common::UseCases::WhatIsNew::Impl {

// Asks the screen to show a version's news until the player has seen it, once per version;
// a fresh install has nothing new to tell, so its version counts as seen at once.
class WhatIsNewUseCase final : public API::IWhatIsNewUseCaseInputPort {
public:
    // Throws Base::ArgumentNullException naming "installation", else "outputPort", for
    // none. Both must outlive the use case.
    WhatIsNewUseCase(Install::API::IInstallation* installation, API::IWhatIsNewUseCaseOutputPort* outputPort);

    ::Base::Event<API::ShownEventArgs>& Shown() override { return shown; }
    // Shows `version`'s news unless it is the last version seen (exactly).
    void Show(std::string_view version) override;

    // The screen's Shown.
    void RegisterForEvents() override;
    void UnregisterForEvents() override;

private:
    void HandleShown(const void* sender, const API::ShownEventArgs& e);
    void OnShown(const API::ShownEventArgs& e);

    Install::API::IInstallation* installation;
    API::IWhatIsNewUseCaseOutputPort* outputPort;
    WhatIsNewPreferencesGateway gateway;
    ::Base::Event<API::ShownEventArgs> shown;
};

} // namespace Korvanel::Common::UseCases::WhatIsNew::Impl
