#pragma once

#include "framework/singletons/scene_singleton.h"

namespace PimEx {

/// One T for the whole run, found or made on demand. The first one created outlives scene changes; a later one
/// destroys its own object.
template <class T>
class PersistentSingleton : public SceneSingleton<T> {
public:
    bool automaticallyUnparentOnAwake = true;

protected:
    void InitializeSingleton() override {
        SceneObject& object = this->Object();
        if (automaticallyUnparentOnAwake && object.Parent()) object.SetParent(nullptr);

        Ref<T>& slot = InstanceSlot<T>();
        if (!slot) {
            slot = static_cast<T*>(this);
            Log::Info("Singleton : {} initialized", object.Name());
            object.KeepAcrossScenes();
        } else if (slot.Get() != this) {
            object.Destroy();
        }
    }
};

}  // namespace PimEx
