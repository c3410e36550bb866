#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "framework/singletons/instance_slot.h"

/// A T that is made on first use and outlives scene changes. One placed in a scene is never the instance.
template <class T>
class AutoInstantiateSingleton : public Component {
public:
    static T& Instance() {
        Ref<T>& slot = InstanceSlot<T>();
        if (!slot) slot = Scenes::Persistent().Add("[Qor Extension] " + SimpleTypeName(typeid(T))).template Add<T>();
        return *slot;
    }

protected:
    virtual void SetUp() {}
};

/// A host for routines that must go on whatever becomes of the object that started them.
class QorExtensionsManager final : public AutoInstantiateSingleton<QorExtensionsManager> {};
