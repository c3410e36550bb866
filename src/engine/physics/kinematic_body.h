#pragma once

#include "engine/scene/component.h"

/// Makes movers of the colliders on its object and below it, so that their contacts are reported: a hit box, a bullet,
/// a bot. Nothing pushes it and it does not fall. Traps and platforms need none: what touches them is a mover.
class KinematicBody final : public Component {
public:
    Vec3 Position() const { return Object().Position(); }
    void MoveTo(Vec3 position) { Object().SetPosition(position); }

private:
    void OnCreate() override;
};
