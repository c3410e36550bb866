#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

/// Which child of a row lies at its parent's origin.
enum class SortMode { First, Middle, Last };

namespace QorExtension::TransformExtension {

// Each replaces one component and keeps the others.
void SetXPos(SceneObject& object, float value);
void SetYPos(SceneObject& object, float value);
void SetZPos(SceneObject& object, float value);
void SetXLocalPos(SceneObject& object, float value);
void SetZLocalPos(SceneObject& object, float value);
void SetXLocalScale(SceneObject& object, float value);
void SetYLocalScale(SceneObject& object, float value);
void SetZLocalScale(SceneObject& object, float value);
void SetZEulerAngle(SceneObject& object, float degrees);
/// Of the world rotation's quaternion.
void SetZRotation(SceneObject& object, float value);

// Each lays the children out in a row along one local axis.
void SortChildByX(SceneObject& target, SortMode mode, float distance);
void SortChildByY(SceneObject& target, SortMode mode, float distance);
void SortChildByZ(SceneObject& target, SortMode mode, float distance);
float GetStartPosBySortMode(SortMode mode, int totalChildCount, float distance);

/// The length of the way there over the navigation mesh; 0 when there is none.
float TotalNavmeshPathMagnitude(const SceneObject& target, Vec3 destination);
/// The two edges of a level fan about the object's forward direction, then `numOfRay` directions across it.
std::vector<Vec3> GetConeDirectionVectors(const SceneObject& object, float catchAngle, int numOfRay);

}  // namespace QorExtension::TransformExtension
