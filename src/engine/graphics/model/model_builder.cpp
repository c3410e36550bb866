/*
 * Collects primitives, meshes and whole models as parts, and hands them over as one model. The
 * shape methods turn their measures into a full size for Part, which settles half size, bevel and
 * radius. Every part then goes through Place, which applies the placement and shadow state in
 * force. At and NoShadow derive a new state from the current one, so nested placements add up.
 */
#include "engine/graphics/model/model_builder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/model/primitive_mesh.h"

namespace {

// Least half size of a part. Flat shapes and meshes are divided by their half size, which must not
// be 0.
constexpr float kThinnest = 1e-4f;

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    // Read from the right: scale first, then turn, then move.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

float UsableBevel(Primitive shape, Vec3 halfSize, float wanted) {
    switch (shape) {
        case Primitive::Torus: {
            // The tube stays a little thinner than the ring's outer half width, or the hole would
            // close. With no tube given, half the height is used.
            const float room = std::min(halfSize.x, halfSize.z);
            return std::min(wanted > 0 ? wanted : halfSize.y, room * 0.98f);
        }
        case Primitive::Box:
        case Primitive::Cylinder:
        case Primitive::Wedge:
        case Primitive::Prism:
        case Primitive::Hexagon:
        case Primitive::Slice:
            // Stops just short of the smallest half size, so that opposite bevels never meet: a
            // box 1 m thick takes 0.49 at most.
            return std::clamp(wanted, 0.0f, std::min({halfSize.x, halfSize.y, halfSize.z}) * 0.98f);
        default:
            return 0;
    }
}

// One infinite or undefined coordinate spoils the sum, so a single test covers all three.
bool IsFinite(Vec3 point) { return std::isfinite(point.x + point.y + point.z); }

void DropBrokenTriangles(MeshData& mesh) {
    // The index is checked first, since the position may be read only if it exists.
    const auto isSound = [&](std::uint32_t index) {
        return index < mesh.positions.size() && IsFinite(mesh.positions[index]);
    };
    std::vector<std::uint32_t> kept;
    // One or two indices left over at the end make no triangle and are dropped. Adding to i,
    // rather than subtracting from the size, keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::span triangle(&mesh.indices[i], 3);
        if (std::all_of(triangle.begin(), triangle.end(), isSound))
            kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
    mesh.indices = std::move(kept);
}

/// A corner whose given normal points nowhere (nought, not a number, or too short) would be lit by a light that is not
/// its surface's; it takes the normal of the faces around it instead.
void FillNormalsWithoutDirection(MeshData& mesh) {
    if (std::ranges::find(mesh.normals, Vec3(0)) == mesh.normals.end()) return;
    // Worked out on a copy, so that the normals which do have a direction stay as given.
    MeshData faces{.positions = mesh.positions, .indices = mesh.indices};
    SmoothNormals(faces);
    for (std::size_t i = 0; i < mesh.normals.size(); ++i) {
        if (mesh.normals[i] == Vec3(0)) mesh.normals[i] = faces.normals[i];
    }
}

}  // namespace

ModelBuilder::Scope ModelBuilder::At(Vec3 position, Vec3 turn, Vec3 scale) {
    return At(Placement(position, Euler(turn), scale));
}

ModelBuilder::Scope ModelBuilder::At(const Mat4& placement) {
    // The new placement acts first, inside the current one: a shape at height 1 within a scale of
    // 2 ends up at height 2.
    return {*this, {_state.placement * placement, _state.castsShadow}};
}

ModelBuilder::Scope ModelBuilder::NoShadow() { return {*this, {_state.placement, false}}; }

void ModelBuilder::Box(Vec3 at, Vec3 size, const Material& material, float bevel, Vec3 turn) {
    Part(Primitive::Box, at, size, material, bevel, turn);
}

void ModelBuilder::Sphere(Vec3 at, float radius, const Material& material) { Ellipsoid(at, Vec3(radius), material); }

void ModelBuilder::Ellipsoid(Vec3 at, Vec3 radii, const Material& material, Vec3 turn) {
    Part(Primitive::Sphere, at, radii * 2.0f, material, 0, turn);
}

void ModelBuilder::Cylinder(Vec3 at, float radius, float height, const Material& material, float bevel, Vec3 turn) {
    Part(Primitive::Cylinder, at, {radius * 2, height, radius * 2}, material, bevel, turn);
}

void ModelBuilder::Capsule(Vec3 at, float radius, float height, const Material& material, Vec3 turn) {
    // Asks for a bevel as large as the radius, which UsableBevel trims to 0.98 of it, so the ends
    // come out almost round.
    Cylinder(at, radius, height, material, radius, turn);
}

void ModelBuilder::Rod(Vec3 from, Vec3 to, float radius, const Material& material) {
    const Vec3 span = to - from;
    // The angle away from straight up: 0 for a rod that rises, 90 for a level one, 180 for one
    // that points down.
    const float lean = glm::degrees(std::atan2(std::hypot(span.x, span.z), span.y));
    // One radius more at each end puts the centres of the round caps at the two given points.
    Capsule((from + to) / 2.0f, radius, glm::length(span) + radius * 2, material, {lean, YawOf(span), 0});
}

void ModelBuilder::Cone(Vec3 at, float radius, float height, const Material& material, Vec3 turn) {
    Part(Primitive::Cone, at, {radius * 2, height, radius * 2}, material, 0, turn);
}

void ModelBuilder::Torus(Vec3 at, float radius, float tube, const Material& material, Vec3 turn) {
    Ring(at, Vec2(radius), tube, tube * 2, material, turn);
}

void ModelBuilder::Ring(Vec3 at, Vec2 radii, float tube, float height, const Material& material, Vec3 turn) {
    // The radii run to the middle of the tube, so the tube adds to them on both sides: radius 1
    // with tube 0.25 is 2.5 across.
    Part(Primitive::Torus, at, {(radii.x + tube) * 2, height, (radii.y + tube) * 2}, material, tube, turn);
}

void ModelBuilder::Star(Vec3 at, float radius, const Material& material, Vec3 turn) {
    Part(Primitive::Star, at, Vec3(2, 2, 0.8f) * radius, material, 0, turn);
}

void ModelBuilder::Gem(Vec3 at, float radius, float height, const Material& material, Vec3 turn) {
    Part(Primitive::Gem, at, {radius * 2, height, radius * 2}, material, 0, turn);
}

void ModelBuilder::Wedge(Vec3 at, Vec3 size, const Material& material, float bevel, Vec3 turn) {
    Part(Primitive::Wedge, at, size, material, bevel, turn);
}

void ModelBuilder::Prism(Vec3 at, Vec3 size, const Material& material, float bevel, Vec3 turn) {
    Part(Primitive::Prism, at, size, material, bevel, turn);
}

void ModelBuilder::Hexagon(Vec3 at, float radius, float height, const Material& material, float bevel, Vec3 turn) {
    // The radius reaches the corners along x. The flat sides along z are nearer, which makes
    // radius 1 a column 2 wide and 1.73 deep.
    Part(Primitive::Hexagon, at, {radius * 2, height, radius * std::sqrt(3.0f)}, material, bevel, turn);
}

void ModelBuilder::Slice(Vec3 at, float radius, float thickness, const Material& material, float bevel, Vec3 turn) {
    // The given point is the middle of the flat side, and the turn is about it. The part's own
    // centre lies half a radius below, so turning the part itself would swing the flat side away.
    const Scope flatSide = At(at, turn);
    Part(Primitive::Slice, {0, -radius / 2, 0}, {radius * 2, radius, thickness}, material, bevel);
}

void ModelBuilder::Heart(Vec3 at, float radius, const Material& material, Vec3 turn) {
    Part(Primitive::Heart, at, Vec3(2, 1.8f, 0.9f) * radius, material, 0, turn);
}

void ModelBuilder::Part(Primitive shape, Vec3 at, Vec3 size, const Material& material, float bevel, Vec3 turn) {
    // A negative size counts as a positive one.
    const Vec3 half = glm::max(glm::abs(size) / 2.0f, kThinnest);
    Place({.center = at,
           .radius = shape == Primitive::Sphere ? std::max({half.x, half.y, half.z}) : glm::length(half),
           .axes = glm::mat3_cast(Euler(turn)),
           .halfSize = half,
           .bevel = UsableBevel(shape, half, bevel),
           .material = material,
           .shape = shape});
}

// The order matters: broken triangles go first, because the steps after it read positions through
// the indices without checking them.
void ModelBuilder::Mesh(MeshData mesh, const Material& material) {
    DropBrokenTriangles(mesh);
    if (mesh.indices.empty()) return;
    if (mesh.normals.size() != mesh.positions.size()) SmoothNormals(mesh);

    // Measured over the corners in use, since a position that no triangle needs may be far off or
    // not even finite.
    Bounds bounds{mesh.positions[mesh.indices[0]], mesh.positions[mesh.indices[0]]};
    for (const std::uint32_t index : mesh.indices)
        bounds = bounds.Merged({mesh.positions[index], mesh.positions[index]});
    const Vec3 half = glm::max(bounds.Size() / 2.0f, kThinnest);
    for (Vec3& position : mesh.positions) position = (position - bounds.Center()) / half;
    // Positions are divided by the half size, so normals are multiplied by it to stay square to
    // the surface: with half sizes {2, 1, 1}, {1, 1, 0} turns towards {2, 1, 0}. Dividing by the
    // least half size keeps each factor at 1 or more, so a thin mesh does not shrink its normals
    // to nothing.
    for (Vec3& normal : mesh.normals) normal = Normalized(normal * half / kThinnest);
    FillNormalsWithoutDirection(mesh);
    Place({.center = bounds.Center(),
           .radius = glm::length(half),
           .halfSize = half,
           .material = material,
           .shape = Primitive::Mesh,
           .mesh = std::make_shared<const MeshData>(std::move(mesh))});
}

void ModelBuilder::Add(const Model& model, Vec3 at, Vec3 turn, float scale) {
    const Scope placed = At(at, turn, scale);
    for (const ModelPart& part : model.Parts()) Place(part);
}

// The root's own transform is left out, so the parts lie in its space, under the current
// placement.
void ModelBuilder::Add(const SceneObject& root) {
    root.ForEach<ModelRenderer>([&](const ModelRenderer& renderer) {
        if (!renderer.IsEnabled()) return;
        for (ModelPart part : renderer.settings.model.Parts()) {
            part.material = renderer.Shown(part.material);
            // A shadow needs the consent of the part, the renderer and, in Place, the current
            // state.
            part.castsShadow &= renderer.settings.castsShadow;
            Place(part);
        }
    });
    for (const SceneObject* child : root.Children()) {
        // Skips everything below an inactive child as well.
        if (!child->IsActive()) continue;
        const Scope placed = At(Placement(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
        Add(*child);
    }
}

// Leaves the list empty, so the next model starts without these parts.
Model ModelBuilder::Build() { return Model(std::exchange(_parts, {})); }

void ModelBuilder::Place(const ModelPart& part) {
    _parts.push_back(part.Transformed(_state.placement));
    // Can only take the shadow away: a part that casts none stays so in any scope.
    _parts.back().castsShadow &= _state.castsShadow;
}
