#pragma once

#include "content/courses/kit/theme.h"
#include "content/courses/route.h"

class CheckPoint;

/// The checkpoint over a pad whose top is at `top`: its trigger, its respawn point and its flag in both looks.
CheckPoint& AddCheckPointOnPad(SceneObject& parent, Vec3 top, float padRadius, int index);

/// Hangs a ladder from the pad down to the floor, and gives the route up it; nothing for a pad that floats. It is part
/// of the reached look, so that the floor is no short cut.
std::vector<RoutePoint> AddWayBack(const CheckPoint& checkPoint, const Theme& theme, const Footing& footing);

/// A ladder whose foot is at `foot`, climbed by facing along its forward axis.
SceneObject& AddLadder(SceneObject& parent, Vec3 foot, float height, const Theme& theme);
