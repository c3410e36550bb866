/*
 * Shared helpers for placing scene objects, measuring paths and fanning out directions. The
 * setters read a whole vector, swap one component and write it back, and the three sorts differ in
 * nothing but the axis they hand to one common routine. Nothing is kept between calls.
 */
#include "framework/extensions/transform_extension.h"

#include "engine/navigation/nav_surface.h"

namespace QorExtension::TransformExtension {
namespace {

enum Axis { kX, kY, kZ };

// Takes the vector by value, so the caller's copy stays as it was.
Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

// Children are placed in their order under the parent, one `distance` apart; their other two
// coordinates are kept. A negative distance runs the row the other way.
void SortChildren(SceneObject& target, Axis axis, SortMode mode, float distance) {
    float place = GetStartPosBySortMode(mode, target.ChildCount(), distance);
    for (SceneObject* child : target.Children()) {
        child->SetLocalPosition(With(child->LocalPosition(), axis, place));
        place += distance;
    }
}

}  // namespace

void SetXPos(SceneObject& object, float value) { object.SetPosition(With(object.Position(), kX, value)); }
void SetYPos(SceneObject& object, float value) { object.SetPosition(With(object.Position(), kY, value)); }
void SetZPos(SceneObject& object, float value) { object.SetPosition(With(object.Position(), kZ, value)); }
void SetXLocalPos(SceneObject& object, float value) {
    object.SetLocalPosition(With(object.LocalPosition(), kX, value));
}
void SetZLocalPos(SceneObject& object, float value) {
    object.SetLocalPosition(With(object.LocalPosition(), kZ, value));
}
void SetXLocalScale(SceneObject& object, float value) { object.SetLocalScale(With(object.LocalScale(), kX, value)); }
void SetYLocalScale(SceneObject& object, float value) { object.SetLocalScale(With(object.LocalScale(), kY, value)); }
void SetZLocalScale(SceneObject& object, float value) { object.SetLocalScale(With(object.LocalScale(), kZ, value)); }

void SetZEulerAngle(SceneObject& object, float degrees) {
    object.SetRotation(Euler(With(EulerAngles(object.Rotation()), kZ, degrees)));
}

// Overwrites the raw quaternion component, which is not an angle. Normalizing afterwards restores
// a unit rotation, so the other components are rescaled and z itself may end up different from
// `value`.
void SetZRotation(SceneObject& object, float value) {
    Quat rotation = object.Rotation();
    rotation.z = value;
    object.SetRotation(glm::normalize(rotation));
}

void SortChildByX(SceneObject& target, SortMode mode, float distance) { SortChildren(target, kX, mode, distance); }
void SortChildByY(SceneObject& target, SortMode mode, float distance) { SortChildren(target, kY, mode, distance); }
void SortChildByZ(SceneObject& target, SortMode mode, float distance) { SortChildren(target, kZ, mode, distance); }

// For five children 2 apart, First starts at 0, Middle at -4 and Last at -8, which puts the third
// or the fifth child at the origin.
float GetStartPosBySortMode(SortMode mode, int totalChildCount, float distance) {
    if (mode == SortMode::First) return 0;
    const float wholeRow = static_cast<float>(1 - totalChildCount) * distance;
    return mode == SortMode::Middle ? wholeRow / 2 : wholeRow;
}

float TotalNavmeshPathMagnitude(const SceneObject& target, Vec3 destination) {
    std::vector<NavMesh::Corner> corners;
    if (const NavSurface* surface = NavSurface::Current())
        surface->Mesh().FindPath(target.Position(), destination, corners);
    float length = 0;
    // Starting at 1 pairs each corner with the one before it, so no corners or a single one gives
    // 0.
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1].position, corners[i].position);
    return length;
}

// The angle is half the width of the fan, in degrees about the up axis.
std::vector<Vec3> GetConeDirectionVectors(const SceneObject& object, float catchAngle, int numOfRay) {
    const auto turned = [forward = object.Forward()](float degrees) { return AngleAxis(degrees, kUp) * forward; };
    std::vector<Vec3> directions{turned(-catchAngle), turned(catchAngle)};
    // With an angle of 30 and three rays this adds -10, 10 and 30, so the last ray repeats the
    // second edge. With no rays the loop, and its division, is skipped.
    for (int ray = 1; ray <= numOfRay; ++ray) {
        directions.push_back(
            turned(2 * catchAngle * static_cast<float>(ray) / static_cast<float>(numOfRay) - catchAngle));
    }
    return directions;
}

}  // namespace QorExtension::TransformExtension
