#pragma once

#include <functional>

namespace Engine {

class GameObject;

// A screen template: a function that builds an object subtree into a fresh root object
// (naming it, placing it relative to its future parent, adding children and components,
// setting their fields and binding their controls). World::Instantiate calls it while the
// root is still outside the scene, so no hook runs before the whole subtree is built; then
// it attaches the root under the parent, keeping the layout the template gave it, and runs
// the creation and enable hooks.
using Template = std::function<void(GameObject& root)>;

} // namespace Engine
