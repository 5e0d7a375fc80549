#pragma once

#include <mutex>

#include "base/log.hpp"
#include "engine/engine.hpp"

namespace dizava {

/// The base of a controller that exists once per scene. A second one removes itself; its node stays.
template <class T, class Base = Component>
class SingletonBehaviour : public Base {
public:
    static inline Ref<T> instance;

    void Awake() override {
        if (instance) return this->Destroy();
        instance = static_cast<T*>(this);
    }
};

/// The base of a controller that lasts for the whole run. A later copy brought by a scene removes its node.
template <class T>
class PersistentSingleton : public Component {
public:
    static inline Ref<T> instance;

    void Awake() override {
        if (instance) return node.Destroy();
        instance = static_cast<T*>(this);
        node.KeepAcrossLoads();
    }
};

/// The base of a controller that is looked up on first use, inactive objects included.
template <class T>
class MonoSingleton : public Component {
public:
    explicit MonoSingleton(bool keep = false) : dontDestroyOnLoad(keep) {}

    const bool dontDestroyOnLoad;

    static Ref<T> Instance() {
        if (!_instance) _instance = FindInScene<T>();
        if (!_instance) LogError("The singleton object could not found! : {}", TypeName(typeid(T)));
        return _instance;
    }

    void Awake() override {
        if (dontDestroyOnLoad) node.KeepAcrossLoads();
    }

private:
    static inline Ref<T> _instance;
};

/// The base of a controller whose first active copy counts; any other removes its node.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        const std::lock_guard guard(_lock);
        if (!_instance) _instance = FirstActive(Engine::Current().Root());
        return _instance;
    }

    void Awake() override {
        if (Instance().Get() != this) node.Destroy();
    }

private:
    static T* FirstActive(const Node& from) {
        if (!from.IsActive()) return nullptr;
        T* found = from.Get<T>();
        for (int i = 0; !found && i < from.ChildCount(); ++i) found = FirstActive(from.Child(i));
        return found;
    }

    static inline std::mutex _lock;
    static inline Ref<T> _instance;
};

}  // namespace dizava
