/*
 * Tints a tile's picture and runs its hint pulse through animator triggers. SetAvailable and
 * SetSelected write the same image colour, so the later call wins. While isHinted holds, the two
 * end handlers keep the pulse going by starting each other's state.
 */
#include "gameplay/board/UITile.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

void UITile::SetTileMotion(Engine::Animator* value)
{
    tileMotion = value;
    // Read once here, so the animator must be handed over while its object is at rest.
    if (tileMotion != nullptr)
        restScale = tileMotion->Object().Transform().LocalScale();
}

void UITile::SetAvailable(bool available)
{
    tileImage->SetColor(available ? AvailableColor : UnavailableColor);
}

void UITile::SetSelected(bool selected)
{
    if (selected)
        tileImage->SetColor(SelectedColor);
}

void UITile::SetHinted(bool hinted)
{
    // Repeating true fires the trigger again; repeating false stops the animator at once.
    if (isHinted == hinted) {
        if (hinted)
            tileMotion->SetTrigger("Hinted");
        else
            StopMotion();
        return;
    }
    isHinted = hinted;
    if (hinted) {
        tileMotion->SetEnabled(true);
        tileMotion->ResetTrigger("Unanimated");
        tileMotion->SetTrigger("Hinted");
    } else {
        // Cleared first, so a "Hinted" trigger still waiting cannot restart the pulse.
        tileMotion->ResetTrigger("Hinted");
        tileMotion->SetTrigger("Unanimated");
    }
}

void UITile::HandleHintRisen()
{
    if (isHinted)
        tileMotion->Play(FallingState);
}

void UITile::HandleHintFallen()
{
    if (isHinted)
        tileMotion->Play(RisingState);
}

void UITile::StopMotion()
{
    tileMotion->SetEnabled(false);
    // A controller stopped half way through a pulse would leave the picture swollen.
    tileMotion->Object().Transform().SetLocalScale(restScale);
}

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
