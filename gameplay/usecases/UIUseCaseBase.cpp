/*
 * Caches the scene's canvas in Awake; a subclass that overrides Awake must call this one, or
 * RootSurface stays null.
 */
#include "gameplay/usecases/UIUseCaseBase.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace Korvanel::Games::Quillory::UseCases::API {

void UIUseCaseBase::Awake()
{
    rootSurface = Engine::Scene::FindObjectOfType<Engine::Canvas>();
}

} // namespace Korvanel::Games::Quillory::UseCases::API
