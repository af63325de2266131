#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <string>
#include <typeinfo>

namespace Korvanel::Common::Utils {

namespace Detail {
// The full name of a type ("Korvanel::Common::Audio::Impl::MusicPlayer").
std::string TypeText(const std::type_info& type);
} // namespace Detail

// The base of a scene component of which one live object is wanted: `class Music : public
// SceneSingleton<Music>`. The first one created becomes the instance and gets Init(); a
// further one is reported and left alone. Instance finds the live one or creates one. Init
// runs once per instance, when it becomes the instance. A subclass that overrides Awake
// or OnDestroy calls these ones.
template <typename T>
class SceneSingleton : public Engine::Component {
public:
    // The live instance: the cached one, else the first live T in the scene, else a new
    // object "Instance of <type>" carrying one (with a warning).
    static T* Instance()
    {
        if (instance != nullptr)
            return instance;
        if (T* found = Engine::Scene::FindObjectOfType<T>()) {
            // One that was a duplicate while an earlier instance lived.
            instance = found;
            static_cast<SceneSingleton*>(found)->Init();
            return instance;
        }
        const std::string type = Detail::TypeText(typeid(T));
        Engine::Log::Warning(type + " instance was requested but not found. Creating one.");
        // Its creation hook makes it the instance.
        Engine::Scene::CreateObject("Instance of " + type).template AddComponent<T>();
        if (instance == nullptr)
            Engine::Log::Error("Could not get or create an instance of " + type);
        return instance;
    }

protected:
    virtual void Init() { }

    void Awake() override
    {
        if (instance != nullptr) {
            Engine::Log::Warning(
                "Multiple instances of the SceneSingleton class " + Detail::TypeText(typeid(T)) + " created.");
            return;
        }
        T* self = dynamic_cast<T*>(this);
        if (self == nullptr) {
            Engine::Log::Error("Could not assign the instance of this class (" + Detail::TypeText(typeid(T)) + ")");
            return;
        }
        instance = self;
        Init();
    }

    // The instance ends with its object; a later Instance finds or makes another.
    void OnDestroy() override
    {
        if (instance != nullptr && static_cast<SceneSingleton*>(instance) == this)
            instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
};

} // namespace Korvanel::Common::Utils
