/*
 * Opens the news panel for a version and, when the button closes it, raises Shown with that same
 * version.
 */
#include "examples/framework-tour/UIWhatIsNewPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Korvanel::Examples::FrameworkTour {

using Common::UseCases::WhatIsNew::API::ShownEventArgs;

void UIWhatIsNewPresenter::Show(std::string_view shownVersion)
{
    // Copied into a string, since the button handler needs it after the caller's view may have
    // ended.
    version = shownVersion;
    if (title != nullptr && localeHelper != nullptr)
        title->SetText("<b>" + localeHelper->Format("whatsnew.title", { version }) + "</b>");
    if (panel != nullptr)
        panel->SetActive(true);
}

bool UIWhatIsNewPresenter::IsShown() const
{
    return panel != nullptr && panel->ActiveSelf();
}

void UIWhatIsNewPresenter::HandleGotItButtonClicked()
{
    // A second press finds the panel hidden, so Shown is raised once per opening.
    if (!IsShown())
        return;
    panel->SetActive(false);
    OnShown(ShownEventArgs(version));
}

void UIWhatIsNewPresenter::OnShown(const ShownEventArgs& e)
{
    shown.Raise(this, e);
}

} // namespace Korvanel::Examples::FrameworkTour
