#pragma once

#include "common/localization/ILocaleHelper.h"
#include "common/usecases/UIPresenterBase.h"
#include "common/whatisnew/IWhatIsNewUseCaseOutputPort.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Korvanel::Examples::FrameworkTour {

// The news of a version in a panel over the screen (set by the template, hidden at rest);
// its button tells that the player has seen them.
class UIWhatIsNewPresenter final : public Common::UI::Presenters::Base::Impl::UIPresenterBase,
                                   public Common::UseCases::WhatIsNew::API::IWhatIsNewUseCaseOutputPort {
public:
    void SetPanel(Engine::GameObject* value) { panel = value; }
    // The title is "whatsnew.title" filled with the version.
    void SetTitle(Engine::Text* text, const Common::Localization::ILocaleHelper* locale)
    {
        title = text;
        localeHelper = locale;
    }

    Base::Event<Common::UseCases::WhatIsNew::API::ShownEventArgs>& Shown() override { return shown; }
    void Show(std::string_view version) override;
    [[nodiscard]] bool IsShown() const;

    void HandleGotItButtonClicked();

private:
    void OnShown(const Common::UseCases::WhatIsNew::API::ShownEventArgs& e);

    Engine::GameObject* panel = nullptr;
    Engine::Text* title = nullptr;
    const Common::Localization::ILocaleHelper* localeHelper = nullptr;
    std::string version;
    Base::Event<Common::UseCases::WhatIsNew::API::ShownEventArgs> shown;
};

} // namespace Korvanel::Examples::FrameworkTour
