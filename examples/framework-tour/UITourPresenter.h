#pragma once

#include "base/Event.h"
#include "common/usecases/UIPresenterBase.h"

#include <array>
#include <cstddef>
#include <string>

namespace Engine {
class Text;
}

namespace Korvanel::Examples::FrameworkTour {

// The tour's screen: its labels (set by the template) and the Play button.
class UITourPresenter final : public Common::UI::Presenters::Base::Impl::UIPresenterBase {
public:
    enum class Label { Title, Facts, Clock, Status, Play, Best, Total, Fastest, Rounds, Settings, LastRound, Hint };
    static constexpr std::size_t LabelCount = 12;

    void SetLabel(Label label, Engine::Text* text) { labels[static_cast<std::size_t>(label)] = text; }
    void Show(Label label, std::string text);

    // Raised (empty arguments) by the Play button.
    Base::Event<>& PlayClicked() { return playClicked; }
    void HandlePlayButtonClicked();

private:
    void OnPlayClicked();

    std::array<Engine::Text*, LabelCount> labels {};
    Base::Event<> playClicked;
};

} // namespace Korvanel::Examples::FrameworkTour
