#pragma once

#include "engine/core/Component.h"
#include "gameplay/usecases/IUseCase.h"

namespace Engine {
class Canvas;
}

namespace Korvanel::Games::Quillory::UseCases::API {

// A presenter that draws into the screen: a screen component that finds the root UI
// surface once, when it is created, and listens to nothing unless it says otherwise.
class UIUseCaseBase : public Engine::Component, public virtual IUseCase {
public:
    void RegisterForEvents() override { }
    void UnregisterForEvents() override { }

    // The first root UI surface of the scene; null when the scene had none at creation.
    [[nodiscard]] Engine::Canvas* RootSurface() const { return rootSurface; }

protected:
    void Awake() override;

private:
    Engine::Canvas* rootSurface = nullptr;
};

} // namespace Korvanel::Games::Quillory::UseCases::API
