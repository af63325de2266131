#pragma once

#include "base/Delegate.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Korvanel::Common::Layouts {

// A labelled button at `anchor` of the parent (its pivot there), in the accent colour or,
// when not primary, in a quieter one; its click goes to `listener`.
Engine::GameObject& AddButton(Engine::GameObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 position,
    Engine::Vector2 size, std::string title, bool primary, Base::Delegate<void()> listener);

} // namespace Korvanel::Common::Layouts
