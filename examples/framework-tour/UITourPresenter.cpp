/*
 * Writes texts to the screen's labels and turns a press of Play into an event.
 */
#include "examples/framework-tour/UITourPresenter.h"

#include "engine/ui/Text.h"

namespace Korvanel::Examples::FrameworkTour {

void UITourPresenter::Show(Label label, std::string text)
{
    // A label that was not set is skipped, and an unchanged text is not set again.
    if (Engine::Text* shown = labels[static_cast<std::size_t>(label)]; shown != nullptr && shown->GetText() != text)
        shown->SetText(std::move(text));
}

void UITourPresenter::HandlePlayButtonClicked()
{
    OnPlayClicked();
}

void UITourPresenter::OnPlayClicked()
{
    playClicked.Raise(this, Base::EventArgs::Empty);
}

} // namespace Korvanel::Examples::FrameworkTour
