#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "framework/singletons/instance_slot.h"

namespace AccessorySystem {

/// A component that the scene must provide: it is searched for but never made. A later one destroys itself.
template <class T>
class Singleton : public Component {
public:
    /// Null, with an error logged, when no scene has one.
    static T* Instance() {
        T* instance = TryGetInstance();
        if (!instance) Log::Error("Singleton of type {} is not present in the scene.", SimpleTypeName(typeid(T)));
        return instance;
    }

    /// The same without the error, for those who wait for it.
    static T* TryGetInstance() {
        Ref<T>& instance = InstanceSlot<T>();
        if (!instance) instance = Scenes::FindFirst<T>();
        return instance.Get();
    }

protected:
    void OnCreate() override {
        Ref<T>& instance = InstanceSlot<T>();
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() == this) return;
        SetEnabled(false);
        Object().Destroy();
    }
};

}  // namespace AccessorySystem
