#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "framework/singletons/instance_slot.h"

namespace PimEx {

/// One T for the scene, found or made on demand. The last one created is the instance.
template <class T>
class SceneSingleton : public Component {
public:
    static T& Instance() {
        Ref<T>& slot = InstanceSlot<T>();
        if (!slot) slot = Scenes::FindFirst<T>();
        if (!slot) slot = Scenes::Current().Add(SimpleTypeName(typeid(T)) + "_AutoCreated").template Add<T>();
        return *slot;
    }
    /// These three neither search nor create.
    static T* Current() { return InstanceSlot<T>().Get(); }
    static T* TryGetInstance() { return Current(); }
    static bool HasInstance() { return Current() != nullptr; }

protected:
    /// An override calls this first.
    void OnCreate() override { InitializeSingleton(); }
    virtual void InitializeSingleton() { InstanceSlot<T>() = static_cast<T*>(this); }
};

}  // namespace PimEx
