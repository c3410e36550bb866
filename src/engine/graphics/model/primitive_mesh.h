#pragma once

#include "engine/graphics/model/model.h"

/// Which of a primitive's meshes to draw. Its curves and its bevel get detail separately, so that a wide disc with a
/// fine edge spends no triangles on the edge.
struct MeshDetail {
    static constexpr int kLevels = 18;  ///< At most, in each of its two.
    static constexpr int kCount = (static_cast<int>(Primitive::Mesh) + 1) * kLevels * kLevels;

    Primitive shape = Primitive::Box;
    std::uint8_t curveLevel = 0;
    std::uint8_t bevelLevel = 0;  ///< At 0 the edges are sharp.

    static MeshDetail For(const ModelPart& part, float pixelsPerMetre);
    int Index() const { return (static_cast<int>(shape) * kLevels + curveLevel) * kLevels + bevelLevel; }
    bool operator==(const MeshDetail&) const = default;
};

/// One mesh serves every size and bevel: a vertex lies at `position * (halfSize - bevel) + normal * bevel`.
/// Triangles run clockwise seen from outside.
MeshData BuildPrimitiveMesh(MeshDetail detail);

/// 1 for each axis along which the primitive's normals must be corrected when it is stretched. The others carry only
/// the bevel, which keeps its shape.
Vec3 StretchedAxes(Primitive shape);

/// No edge of the mesh is longer than this many times the greatest of its half sizes.
float LongestEdge(MeshDetail detail);

/// Gives each position the mean normal of the triangles that share it.
void SmoothNormals(MeshData& mesh);
