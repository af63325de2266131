#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(World& owner, std::string objectName)
    : world(&owner)
    , name(std::move(objectName))
    , instanceId(owner.NextInstanceId())
    , transform(*this)
{
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    activeSelf = value;
    UpdateActivation();
}

GameObject& GameObject::AddChild(std::string childName)
{
    return Attach(std::unique_ptr<GameObject>(new GameObject(*world, std::move(childName))));
}

GameObject* GameObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->name == head) {
            if (slash == std::string_view::npos)
                return child.get();
            if (GameObject* found = child->FindChild(path.substr(slash + 1)))
                return found;
        }
    }
    if (slash != std::string_view::npos)
        return nullptr;
    // A plain name: look deeper, parent first.
    for (const auto& child : children) {
        if (GameObject* found = child->FindChild(path))
            return found;
    }
    return nullptr;
}

int GameObject::SiblingIndex() const
{
    if (parent == nullptr)
        return 0;
    const auto& siblings = parent->children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index)
{
    if (parent == nullptr)
        return;
    auto& siblings = parent->children;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int from = SiblingIndex();
    if (target == from)
        return;
    auto begin = siblings.begin();
    if (from < target)
        std::rotate(begin + from, begin + from + 1, begin + target + 1);
    else
        std::rotate(begin + target, begin + from, begin + from + 1);
}

void GameObject::Adopt(std::unique_ptr<Component> component)
{
    Component& added = *component;
    added.object = this;
    components.push_back(std::move(component));
    if (inScene) {
        world->Register(added);
        added.Sync();
    }
}

GameObject& GameObject::Attach(std::unique_ptr<GameObject> child)
{
    GameObject& attached = *child;
    attached.parent = this;
    children.push_back(std::move(child));
    if (destroying)
        world->MarkDestroying(attached);
    if (inScene) {
        attached.EnterScene();
        attached.UpdateActivation();
    }
    return attached;
}

std::unique_ptr<GameObject> GameObject::Detach(GameObject& child)
{
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children.end())
        return nullptr;
    std::unique_ptr<GameObject> detached = std::move(*it);
    children.erase(it);
    detached->parent = nullptr;
    return detached;
}

void GameObject::EnterScene()
{
    inScene = true;
    // Destroyed while a template built it: it leaves with the first frame end (unless it
    // goes with a destroyed parent).
    if (destroying && !queued && (parent == nullptr || !parent->destroying))
        world->Enqueue(*this);
    for (const auto& c : components)
        world->Register(*c);
    for (const auto& child : children)
        child->EnterScene();
}

bool GameObject::ComputeActive() const
{
    return inScene && !destroying && activeSelf && (parent == nullptr || parent->activeInHierarchy);
}

void GameObject::UpdateActivation()
{
    if (ComputeActive() == activeInHierarchy)
        return;
    ++world->hookWalks;
    // The whole subtree changes state before any hook runs, so that a creation hook finds
    // the components below it live, and a disable hook sees its neighbours gone already.
    PropagateActivation();
    SyncPendingHooks();
    --world->hookWalks;
}

void GameObject::PropagateActivation()
{
    const bool active = ComputeActive();
    if (active == activeInHierarchy)
        return;
    activeInHierarchy = active;
    hooksPending = true;
    if (!active) {
        // Routines end when their object goes inactive.
        for (const auto& c : components)
            world->Routines().StopOwner(c.get());
    }
    for (const auto& child : children)
        child->PropagateActivation();
}

void GameObject::SyncPendingHooks()
{
    // Only objects whose state changed are pending, and so are their parents up to where
    // the change began, so the walk stops at the first object that is not. A hook may
    // change the state again further down (that change syncs its own subtree) or add
    // components and children (synced when added): indexes, and Sync only catches up.
    hooksPending = false;
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->Sync();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->hooksPending)
            children[i]->SyncPendingHooks();
    }
}

} // namespace Engine
