/*
 * Works out how parts lie under a matrix and how much space a model takes up. A model measures its
 * parts once, when it is made, and its copies then share that data. Bounds come first, since the
 * radius is taken about their centre.
 */
#include "engine/graphics/model/model.h"

#include <algorithm>

ModelPart ModelPart::Transformed(const Mat4& matrix) const {
    ModelPart placed = *this;
    placed.center = matrix * Vec4(center, 1);
    placed.axes = glm::mat3(matrix) * axes;
    Vec3 stretch;
    for (int axis = 0; axis < 3; ++axis) {
        // The length of each axis is its stretch, which moves into the sizes below. The floor
        // keeps a scale of 0 from dividing by zero.
        stretch[axis] = std::max(glm::length(placed.axes[axis]), 1e-6f);
        placed.axes[axis] /= stretch[axis];
    }
    // A mirrored primitive would be inside out. Each is symmetric in x, so mirroring it back changes nothing else.
    if (!mesh && glm::determinant(placed.axes) < 0) placed.axes[0] = -placed.axes[0];
    placed.halfSize *= stretch;
    placed.radius *= std::max({stretch.x, stretch.y, stretch.z});
    // The smallest stretch keeps the bevel within the part. A torus lies flat, so its height has
    // no say in its tube.
    placed.bevel *=
        shape == Primitive::Torus ? std::min(stretch.x, stretch.z) : std::min({stretch.x, stretch.y, stretch.z});
    // A part stretched to twice its size gets half the scale, so its pattern grows with it.
    placed.material.scale *= 3 / (stretch.x + stretch.y + stretch.z);
    return placed;
}

float ModelPart::Reach(Vec3 direction) const {
    // A vector times a matrix gives the direction's share along each of the part's own axes.
    const Vec3 local = glm::abs(direction * axes);
    const Vec3 span = local * halfSize;
    switch (shape) {
        case Primitive::Sphere:
            return glm::length(span);
        case Primitive::Cylinder:
        case Primitive::Cone:
        case Primitive::Torus:
        case Primitive::Gem:
            return std::hypot(span.x, span.z) + span.y;
        case Primitive::Star:
            return std::max(std::hypot(span.x, span.y), span.z);
        case Primitive::Box:
            // A rounded box is a smaller box with a sphere of the bevel's radius run around it.
            // With half sizes of 1 and a bevel of 0.2, it reaches 1.33 along a level diagonal
            // instead of 1.41.
            return glm::dot(local, halfSize - bevel) + bevel;
        default:
            return span.x + span.y + span.z;
    }
}

Model::Model(std::vector<ModelPart> parts) {
    if (parts.empty()) return;
    Data data{.parts = std::move(parts)};
    // Starts at a part, not at the origin, which may lie outside the model.
    data.bounds = {data.parts[0].center, data.parts[0].center};
    for (const ModelPart& part : data.parts) {
        const Vec3 reach(part.Reach(kRight), part.Reach(kUp), part.Reach(kForward));
        data.bounds = data.bounds.Merged({part.center - reach, part.center + reach});
    }
    for (const ModelPart& part : data.parts) {
        data.radius = std::max(data.radius, glm::distance(part.center, data.bounds.Center()) + part.radius);
    }
    // Both spheres hold everything, so the smaller one serves: a single ball of radius 1 keeps 1,
    // not the 1.73 of its box's corner.
    data.radius = std::min(data.radius, glm::length(data.bounds.Size()) / 2);
    _data = std::make_shared<const Data>(std::move(data));
}
