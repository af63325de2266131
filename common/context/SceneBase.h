#pragma once

#include "common/context/GameContext.h"
#include "common/context/IBackButtonListener.h"
#include "common/context/IMenuButtonListener.h"
#include "engine/core/Component.h"

#include <functional>
#include <optional>

namespace Korvanel::Common::Scenes {

// The base of a framework screen. It does not route the back and menu keys to its
// listener operations: a screen that wants them reads the keys itself.
class SceneBase : public Engine::Component, public IBackButtonListener, public IMenuButtonListener {
public:
    // The live context, looked up on the first read and kept; none when there is none yet.
    [[nodiscard]] Context::GameContext* GameContext();
    [[nodiscard]] virtual bool IsLandscape() const = 0;

protected:
    // Without a delay at once, inside the call; with one on a routine of this object after
    // that many seconds of game time (it ends, not run, when the object goes away).
    void PerformAction(std::function<void()> action, std::optional<float> delay = std::nullopt);
    // At the next drain of the main-thread queue.
    static void PerformActionOnMainThread(std::function<void()> action);

private:
    Context::GameContext* gameContext = nullptr;
};

} // namespace Korvanel::Common::Scenes
