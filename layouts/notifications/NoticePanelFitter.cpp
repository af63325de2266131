/*
 * Measures the wrapped message and sets the label's height, the panel's height and the label's
 * position from it. Each fit records the four values it was based on, and Animate fits again only
 * when one of them differs.
 */
#include "layouts/notifications/NoticePanelFitter.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Korvanel::Games::Quillory::Layouts {

NoticePanelFitter::NoticePanelFitter(Engine::Text& messageLabel, Engine::GameObject& button, float minimum)
    : message(&messageLabel)
    , dismissButton(&button)
    , minimumHeight(minimum)
{
    TakePartInAnimationPhase();
}

void NoticePanelFitter::OnEnable()
{
    // Looked up anew on each enabling, as the panel may have come under another surface; the
    // nearest canvas upwards wins.
    surface = nullptr;
    for (Engine::GameObject* up = &Object(); up != nullptr && surface == nullptr; up = up->Parent())
        surface = up->GetComponent<Engine::Canvas>();
    Fit();
}

float NoticePanelFitter::SurfaceScale() const
{
    return surface == nullptr ? 1.0F : surface->ScaleFactor();
}

void NoticePanelFitter::Animate(float)
{
    if (message->Revision() != fittedRevision || dismissButton->ActiveSelf() != fittedButton
        || message->Transform().LocalRect().width != fittedWidth || SurfaceScale() != fittedScale)
        Fit();
}

void NoticePanelFitter::Fit()
{
    fittedRevision = message->Revision();
    fittedButton = dismissButton->ActiveSelf();
    fittedWidth = message->Transform().LocalRect().width;
    fittedScale = SurfaceScale();
    const float textHeight = message->GetText().empty() ? 0.0F : Engine::TextLayout::Current().Measure(*message).height;
    const float buttonHeight = fittedButton ? dismissButton->Transform().SizeDelta().y + ButtonGap : 0.0F;
    Engine::RectTransform& label = message->Object().Transform();
    label.SetSizeDelta({ label.SizeDelta().x, textHeight });
    Engine::RectTransform& panel = Object().Transform();
    // A 40-unit text with a 48-unit button needs 36 + 40 + 62 = 138, which puts the label at -18.
    // A 20-unit text alone needs 56, so a minimum of 72 applies and the label goes to -26.
    const float height = std::max(minimumHeight, 2.0F * Padding + textHeight + buttonHeight);
    panel.SetSizeDelta({ panel.SizeDelta().x, height });
    // The text sits in the middle of what the button leaves.
    label.SetAnchoredPosition({ 0.0F, -(height - buttonHeight - textHeight) / 2.0F });
}

} // namespace Korvanel::Games::Quillory::Layouts
