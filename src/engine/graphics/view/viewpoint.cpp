/*
 * Builds the matrix from world to clip space and takes from it the six planes that Sees tests
 * spheres against.
 */
#include "engine/graphics/view/viewpoint.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

Viewpoint::Viewpoint(Vec3 eye, Quat rotation, const Lens& lens)
    : _eye(eye),
      _rotation(rotation),
      _forward(rotation * kForward),
      _farPlane(lens.farPlane),
      _orthographic(lens.orthographicSize > 0) {
    const float angle = glm::radians(std::clamp(lens.fieldOfView, 1.0f, 179.0f));
    _halfExtent = Vec2(lens.aspect, 1) * (_orthographic ? lens.orthographicSize : std::tan(angle / 2));
    const Mat4 projection = _orthographic ? glm::orthoLH_NO(-_halfExtent.x, _halfExtent.x, -_halfExtent.y,
                                                            _halfExtent.y, lens.nearPlane, lens.farPlane)
                                          : glm::perspectiveLH_NO(angle, lens.aspect, lens.nearPlane, lens.farPlane);
    _worldToClip = projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -eye);

    // A point is in view while its clip x, y and z lie between -w and w, so row 3 plus or minus
    // another row gives a plane that is positive inside.
    const Mat4 rows = glm::transpose(_worldToClip);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // With a normal of length 1 a plane yields a true distance, which Sees compares with the
    // radius.
    for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
}
