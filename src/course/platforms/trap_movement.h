#pragma once

#include "engine/scene/component.h"

/// Shuttles at a steady speed to either side of where it was built.
class TrapMovement final : public Component {
public:
    struct Settings {
        bool canMove = true;
        float distance = 1;      ///< To each end.
        bool isVertical = true;  ///< Along its own up axis; otherwise along its forward axis.
        float speed = 0;
        bool isStartPos = false;  ///< Begins at the upper or front end.
    } settings;

    void SetMove(bool canMove) { settings.canMove = canMove; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;

    Vec3 _startPos{0};
    Vec3 _endPos{0};
    Vec3 _targetPos{0};
};
