#pragma once

#include "engine/tween/tween.h"

/// The curve of doors and rocking props: a quick sweep between two soft stops.
inline constexpr Ease kFlashEase = Ease::InOutQuad;

/// Adds an offset to the local position bit by bit, so that moves which overlap still sum to their offsets.
Tween MoveBy(SceneObject& object, Vec3 offset, float seconds);
