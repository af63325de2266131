#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class World;

// A named scene object: a node of the scene tree with a rectangle transform and components.
// It owns its children and components; child order is drawing order (later children draw
// over earlier ones). Objects are made by World::CreateObject, AddChild or a template, and
// end by World::Destroy (at the end of the frame) or DestroyImmediate.
class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Unique within the world, never reused.
    [[nodiscard]] std::uint64_t InstanceId() const { return instanceId; }
    [[nodiscard]] World& GetWorld() const { return *world; }
    [[nodiscard]] GameObject* Parent() const { return parent; }

    // Show and hide: an inactive object and its subtree neither update, draw nor take clicks.
    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    // Queued for destruction (or being destroyed): still there until the frame ends, but
    // no longer active or live for lookups, clicks and hooks.
    [[nodiscard]] bool IsDestroyed() const { return destroying; }

    [[nodiscard]] RectTransform& Transform() { return transform; }
    [[nodiscard]] const RectTransform& Transform() const { return transform; }

    [[nodiscard]] std::size_t ChildCount() const { return children.size(); }
    [[nodiscard]] GameObject& Child(std::size_t index) const { return *children.at(index); }
    // A new empty child, last in drawing order.
    GameObject& AddChild(std::string childName);
    // A descendant by name (direct children first, then deeper), or by a path of names
    // from this object ("Dialog/Buttons/Ok"); active or not.
    [[nodiscard]] GameObject* FindChild(std::string_view path) const;

    [[nodiscard]] int SiblingIndex() const;
    // Clamped to the valid places.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent == nullptr ? 0 : parent->children.size()) - 1); }

    // Adds a component; on a live active object its Awake and OnEnable run before this
    // returns, on an object a template is building they run when the subtree is attached.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }
    // The first component of type T on this object, or null.
    template <typename T>
    [[nodiscard]] T* GetComponent() const
    {
        for (const auto& c : components) {
            if (auto* found = dynamic_cast<T*>(c.get()))
                return found;
        }
        return nullptr;
    }
    // The first on this object or a descendant (parent first, in child order).
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy)
            return nullptr;
        if (T* found = GetComponent<T>())
            return found;
        for (const auto& child : children) {
            if (T* found = child->template GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy)
            return;
        for (const auto& c : components) {
            if (auto* found = dynamic_cast<T*>(c.get()))
                out.push_back(found);
        }
        for (const auto& child : children)
            child->template GetComponentsInChildren<T>(out, includeInactive);
    }
    [[nodiscard]] std::size_t ComponentCount() const { return components.size(); }
    [[nodiscard]] Component& ComponentAt(std::size_t index) const { return *components.at(index); }

private:
    friend class World;
    friend class Component;

    GameObject(World& owner, std::string objectName);

    void Adopt(std::unique_ptr<Component> component);
    GameObject& Attach(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach(GameObject& child);
    // Registers this subtree's components with the world once it hangs under the root.
    void EnterScene();
    // Recomputes "active in hierarchy" for this subtree and runs the hooks that follow.
    void UpdateActivation();
    void PropagateActivation();
    void SyncPendingHooks();
    [[nodiscard]] bool ComputeActive() const;

    World* world;
    std::string name;
    std::uint64_t instanceId;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    RectTransform transform;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inScene = false;
    bool destroying = false;
    bool queued = false;
    bool hooksPending = false; // active state changed, hooks not yet run
};

} // namespace Engine
