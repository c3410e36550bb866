#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/graphics/model/material.h"

/// The primitives. Each fills a box about its centre, and is symmetric in x.
enum class Primitive : std::uint8_t {
    Box,
    Sphere,
    Cylinder,  ///< Along y.
    Cone,      ///< Tip up.
    Torus,     ///< Lying flat; the bevel is the radius of its tube.
    Star,      ///< Five points, facing along z.
    Gem,       ///< Point down.
    Wedge,     ///< A ramp that rises towards +z.
    Prism,     ///< A roof whose ridge runs along z.
    Hexagon,   ///< A six-sided column along y, with corners at +x and -x.
    Slice,     ///< A half disc facing along z, flat side up.
    Heart,     ///< Facing along z.
    Mesh,
};

/// Triangles, seen from both sides.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< One for each position, or none to have them worked out.
    std::vector<std::uint32_t> indices;
};

/// One primitive of a model, in the model's space.
struct ModelPart {
    Vec3 center;
    float radius = 0;  ///< Of a sphere about the centre that holds it.
    glm::mat3 axes{1};
    Vec3 halfSize{1};
    float bevel = 0;
    Material material;
    Primitive shape = Primitive::Box;
    bool castsShadow = true;
    std::shared_ptr<const MeshData> mesh;  ///< Fitted to the box from -1 to 1, like the primitives.

    /// The part as it lies under that matrix.
    ModelPart Transformed(const Mat4& matrix) const;
    /// How far it extends from its centre along a unit direction, at most.
    float Reach(Vec3 direction) const;
};

/// A list of parts that never changes, made by a ModelBuilder. Copies are cheap; the default is empty.
class Model {
public:
    Model() = default;
    explicit Model(std::vector<ModelPart> parts);

    explicit operator bool() const { return _data != nullptr; }
    std::span<const ModelPart> Parts() const { return _data ? _data->parts : std::span<const ModelPart>(); }
    Bounds Extent() const { return _data ? _data->bounds : Bounds{}; }
    /// Of a sphere about the middle of the extent that holds every part.
    float Radius() const { return _data ? _data->radius : 0; }

    /// True for copies of one model.
    bool operator==(const Model&) const = default;

private:
    struct Data {
        std::vector<ModelPart> parts;
        Bounds bounds;
        float radius = 0;
    };

    std::shared_ptr<const Data> _data;
};
