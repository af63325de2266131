/*
 * Forwards each call to the world that is current at that moment and keeps no state of its own.
 * With no world, World::Current throws InvalidOperationException.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The current world's scene, for code that reaches it from anywhere: screens finding their
// presenters (`Scene::FindObjectOfType<UIGameplayUseCasePresenter>()`), the scene graph
// instantiating templates.
class Scene {
public:
    static GameObject& Root() { return World::Current().Root(); }
    static GameObject& CreateObject(std::string name) { return World::Current().CreateObject(std::move(name)); }
    static GameObject& Instantiate(const Template& buildTemplate, GameObject& parent)
    {
        return World::Current().Instantiate(buildTemplate, parent);
    }
    // For an object in the scene, the disable hooks run before this returns, while its destroy
    // hooks and removal wait for the frame's end.
    static void Destroy(GameObject& object) { World::Current().Destroy(object); }
    // Throws for the root, during hook walks and inside a routine.
    static void DestroyImmediate(GameObject& object) { World::Current().DestroyImmediate(object); }
    // Skips the root and inactive subtrees; nullptr if nothing matches.
    static GameObject* Find(std::string_view name) { return World::Current().Find(name); }
    template <typename T>
    static T* FindObjectOfType()
    {
        return World::Current().FindObjectOfType<T>();
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType()
    {
        return World::Current().FindObjectsOfType<T>();
    }
};

} // namespace Engine
