#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

/// The base of a component that serves the whole run. The first one outlives scene changes and later ones destroy
/// themselves. A class that overrides OnCreate calls this one first.
template <class T>
class Service : public Component {
public:
    /// Found in the scenes, or else made.
    static T& Instance() {
        Ref<T>& instance = RunState<Slot>().instance;
        if (!instance) instance = Scenes::FindFirst<T>();
        if (!instance) instance = Scenes::Persistent().Add(SimpleTypeName(typeid(T))).template Add<T>();
        return *instance;
    }

    /// Never searches or makes one.
    static T* Current() { return RunState<Slot>().instance.Get(); }

protected:
    void OnCreate() override {
        Ref<T>& instance = RunState<Slot>().instance;
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() == this) {
            Object().KeepAcrossScenes();
        } else {
            SetEnabled(false);
            Object().Destroy();
        }
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};
