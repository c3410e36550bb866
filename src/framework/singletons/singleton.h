#pragma once

#include "engine/scene/component.h"
#include "framework/singletons/instance_slot.h"

namespace QorExtension::Common {

/// The last T created; never searched for and never made on demand.
template <class T>
class Singleton : public Component {
public:
    static T* Ins() { return InstanceSlot<T>().Get(); }

    bool needDontDestroy = false;  ///< Outlive scene changes.

protected:
    void OnCreate() override {
        InstanceSlot<T>() = static_cast<T*>(this);
        if (needDontDestroy) Object().KeepAcrossScenes();
        SetUp();
    }
    virtual void SetUp() {}
};

}  // namespace QorExtension::Common
