/*
 * Turns placed shapes into Recast polygons for a walking body. Each shape is built from rings
 * around its vertical axis, cut into triangles and rasterised into a shared height field.
 * BakePolygons then narrows that field to the ground the body can stand on, traces its outlines
 * and builds the polygon and detail meshes. The steps pass a single `ok` along, so after a failure
 * the later ones are skipped.
 */
#include "engine/navigation/mesh_baker.h"

#include <Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace {

constexpr float kCellSize = 0.2f;
constexpr float kCellHeight = 0.1f;
// Counts columns on the ground plane: at 0.2 m a square of about 1264 m on a side.
constexpr float kMostCells = 40e6f;
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kLongestEdgeCells = 60;
// Smaller regions are merged into a neighbour where possible; 400 cells are 16 square metres.
constexpr int kMergedRegionCells = 400;
constexpr int kCornersPerPolygon = 6;
// No unit normal rises to 2, so with this limit every face is left unwalkable.
constexpr float kNeverWalkable = 2;
constexpr int kRoundSides = 16;
constexpr int kCapRings = 4;

/// A point of the outline that, turned about the vertical, makes a shape.
struct Ring {
    float radius;
    float height;
};

/// From the top down. A box is the four-sided case, with its radii in half diagonals.
std::vector<Ring> OutlineOf(const PlacedShape& shape) {
    const float top = shape.halfSize.y;
    if (!shape.IsRounded()) {
        // Box corners lie at 45 degrees, where the sine is 0.71; times 1.41 that gives one half
        // size.
        const float radius = shape.kind == Shape::Kind::Box ? std::sqrt(2.0f) : 1;
        return {{0, top}, {radius, top}, {radius, -top}, {0, -top}};
    }
    std::vector<Ring> rings;
    for (int ring = 0; ring <= kCapRings; ++ring) {
        // A quarter turn from the pole to the rim. With half sizes of 0.3 across and 0.9 up, the
        // heights run from 0.9 down to 0.6, and the next loop mirrors them below.
        const float angle = kPi / 2 * ring / kCapRings;
        rings.push_back({std::sin(angle), top - shape.halfSize.x * (1 - std::cos(angle))});
    }
    for (int ring = kCapRings; ring >= 0; --ring) rings.push_back({rings[ring].radius, -rings[ring].height});
    return rings;
}

/// Faces whose normal rises to `minNormalY` are walkable.
bool Rasterise(rcContext& context, const PlacedShape& shape, float minNormalY, rcHeightfield& field) {
    const int sides = shape.kind == Shape::Kind::Box ? 4 : kRoundSides;
    const auto corner = [&](const Ring& ring, int side) {
        const float angle = 2 * kPi * (side + 0.5f) / sides;
        const Vec3 local{std::sin(angle) * ring.radius * shape.halfSize.x, ring.height,
                         std::cos(angle) * ring.radius * shape.halfSize.z};
        return shape.center + shape.rotation * local;
    };
    const auto triangle = [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 normal = Normalized(glm::cross(b - a, c - a));
        // At a pole two corners coincide, and so do the two middle rings of a ball; such triangles
        // have no area and count as done.
        if (normal == Vec3(0)) return true;
        const bool walkable = normal.y >= minNormalY;
        return rcRasterizeTriangle(&context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                                   walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, /*flagMergeThr=*/2);
    };

    const std::vector<Ring> rings = OutlineOf(shape);
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        for (int side = 0; side < sides; ++side) {
            const Vec3 upper = corner(rings[i], side);
            const Vec3 lowerNext = corner(rings[i + 1], side + 1);
            // This corner order turns the normals outwards, so on an upright shape the top faces
            // up and the underside falls short of the slope limit.
            if (!triangle(upper, corner(rings[i + 1], side), lowerNext)) return false;
            if (!triangle(upper, lowerNext, corner(rings[i], side + 1))) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<BakedPolygons> BakePolygons(const NavGeometry& geometry) {
    const auto& [solids, hazards, bounds, body] = geometry;
    if (solids.empty()) return std::nullopt;
    const Vec3 cells = glm::ceil(bounds.Size() / Vec3(kCellSize, kCellHeight, kCellSize));
    // Asked this way round, bounds that are not numbers are refused too.
    const bool fits = cells.x > 0 && cells.z > 0 && cells.x * cells.z <= kMostCells && cells.y <= RC_SPAN_MAX_HEIGHT;
    if (!fits) {
        Log::Error("A navigation mesh cannot span {} x {} x {} m", bounds.Size().x, bounds.Size().y, bounds.Size().z);
        return std::nullopt;
    }
    // Headroom is rounded up so that the body fits: 1.65 m takes 17 cells.
    const int headroom = CeilToInt(body.height / kCellHeight);
    // Rounded to the nearest, as 0.3 / 0.1 need not come out as exactly 3 in floats.
    const int step = RoundToInt(body.stepHeight / kCellHeight);

    rcContext context(false);
    const std::shared_ptr<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const std::shared_ptr<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const std::shared_ptr<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const BakedPolygons baked{{rcAllocPolyMesh(), rcFreePolyMesh}, {rcAllocPolyMeshDetail(), rcFreePolyMeshDetail}};

    bool ok = rcCreateHeightfield(&context, *field, static_cast<int>(cells.x), static_cast<int>(cells.z),
                                  glm::value_ptr(bounds.min), glm::value_ptr(bounds.max), kCellSize, kCellHeight);
    const float minNormalY = std::cos(glm::radians(body.slopeLimit));
    for (const PlacedShape& shape : solids) ok = ok && Rasterise(context, shape, minNormalY, *field);
    for (const PlacedShape& shape : hazards) ok = ok && Rasterise(context, shape, kNeverWalkable, *field);
    // No ledge filter and no least size for a region: either would erase small platforms and beams.
    if (ok) rcFilterWalkableLowHeightSpans(&context, headroom, *field);
    // Eroding comes before the regions, so the outlines already keep the body's radius from edges:
    // 0.2 m is one cell.
    ok = ok && rcBuildCompactHeightfield(&context, headroom, step, *field, *ground) &&
         rcErodeWalkableArea(&context, RoundToInt(body.radius / kCellSize), *ground) &&
         rcBuildRegionsMonotone(&context, *ground, /*borderSize=*/0, /*minRegionArea=*/0, kMergedRegionCells) &&
         rcBuildContours(&context, *ground, kOutlineErrorCells, kLongestEdgeCells, *outlines);
    // Geometry without walkable ground is an ordinary result and leaves without an error.
    if (ok && outlines->nconts == 0) return std::nullopt;
    ok = ok && rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *baked.mesh) &&
         rcBuildPolyMeshDetail(&context, *baked.mesh, *ground, 6 * kCellSize, kCellHeight, *baked.detail);
    if (ok) return baked;
    Log::Error("The navigation mesh could not be baked");
    return std::nullopt;
}
