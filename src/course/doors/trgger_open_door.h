#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// A pair of sliding doors.
class TrggerOpenDoor final : public Component {
public:
    struct Settings {
        Ref<SceneObject> door1;
        Ref<SceneObject> door2;
        Vec3 door1Pos{0, 0, 0.1f};  ///< From shut to open.
        Vec3 door2Pos{0, 0, -0.1f};
        bool isOpen = false;
    } settings;

    Signal<> onOpenDoor;  ///< Raised on closing too.

    void OpenDoor() { SetOpen(true); }
    void CloseDoor() { SetOpen(false); }

private:
    void SetOpen(bool open);
};
