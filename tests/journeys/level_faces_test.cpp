/*
 * Opens every map and looks for flat faces that would flicker because they share a plane. FacesOf
 * turns the parts of a model into world-space rectangles, and Fight decides for two of them
 * whether they clash. One test holds the pads of walk-in zones against their surroundings, the
 * other holds each piece of scenery against itself.
 */
#include "content/courses/map_definition.h"
#include "data/scene_type.h"
#include "engine/graphics/model/model_renderer.h"
#include "playtest/game_driver.h"
#include "support/game_test.h"

namespace {

/// The flat middle of a face that a part shows, away from its rounded edges.
struct Face {
    Vec3 normal;
    Vec3 middle;
    // Unit directions within the face; halfSize.x is measured along across and halfSize.y along
    // along.
    Vec3 across;
    Vec3 along;
    Vec2 halfSize;
    Material look;
};

/// The flat faces of boxes, and the flat ends of round columns as the squares inside them. What faces down lies on the
/// ground, and nothing here is seen from below.
std::vector<Face> FacesOf(const ModelPart& part, const Material& look) {
    std::vector<Face> faces;
    // axis is the one the face looks along, and first and second span it; halfSize must be given
    // in that same order.
    const auto add = [&](int axis, float side, int first, int second, Vec2 halfSize) {
        // Rounding can eat up a thin face entirely, and what is left of it may even be negative.
        if (glm::any(glm::lessThanEqual(halfSize, Vec2(0.005f)))) return;
        const Vec3 normal = part.axes[axis] * side;
        // Drops faces that look more than 30 degrees below the horizontal.
        if (normal.y < -0.5f) return;
        faces.push_back(
            {normal, part.center + normal * part.halfSize[axis], part.axes[first], part.axes[second], halfSize, look});
    };
    // A half size of 0.5 with a bevel of 0.1 leaves a flat part of 0.4 each way.
    const Vec3 flat = part.halfSize - part.bevel;
    for (const float side : {-1.0f, 1.0f}) {
        if (part.shape == Primitive::Box) {
            add(0, side, 1, 2, {flat.y, flat.z});
            add(1, side, 0, 2, {flat.x, flat.z});
            add(2, side, 0, 1, {flat.x, flat.y});
        }
        // Only the ends are flat, so the round side is left out. A square with half side 0.7 of
        // the radius has its corners at 0.99 of it, just inside the circle.
        if (part.shape == Primitive::Cylinder || part.shape == Primitive::Hexagon)
            add(1, side, 0, 2, Vec2(flat.x, flat.z) * 0.7f);
    }
    return faces;
}

/// Two faces that look different, lie in one plane facing the same way and overlap: the depth test cannot choose
/// between them, and which shows changes from frame to frame.
bool Fight(const Face& a, const Face& b) {
    constexpr float kLevel = 0.003f;
    constexpr float kLeastOverlap = 0.01f;
    // Where both look the same, it makes no visible difference which one wins.
    if (a.look.color == b.look.color && a.look.pattern == b.look.pattern) return false;
    // The directions may differ by about 0.8 degrees. Faces turned away from each other give -1
    // and never fight.
    if (glm::dot(a.normal, b.normal) < 0.9999f || std::abs(glm::dot(b.middle - a.middle, a.normal)) > kLevel)
        return false;
    const Vec3 apart = b.middle - a.middle;
    // Tells whether the rectangles lie clear of each other along one axis. Two squares with half
    // side 0.5 count as apart at 0.995, since that is more than 0.5 + 0.5 - 0.01, but not at 0.98.
    const auto separates = [&](Vec3 axis, float reach, const Face& other) {
        const float otherReach = std::abs(glm::dot(other.across, axis)) * other.halfSize.x +
                                 std::abs(glm::dot(other.along, axis)) * other.halfSize.y;
        return std::abs(glm::dot(apart, axis)) > reach + otherReach - kLeastOverlap;
    };
    // Rectangles in one plane overlap unless a side direction of either separates them, so all
    // four must fail to.
    return !separates(a.across, a.halfSize.x, b) && !separates(a.along, a.halfSize.y, b) &&
           !separates(b.across, b.halfSize.x, a) && !separates(b.along, b.halfSize.y, a);
}

std::vector<Face> FacesOf(const ModelRenderer& renderer) {
    std::vector<Face> faces;
    for (const ModelPart& part : renderer.settings.model.Parts()) {
        // World space makes faces of different objects comparable, and Shown gives the material
        // that the renderer really displays for the part.
        for (const Face& face :
             FacesOf(part.Transformed(renderer.Object().WorldMatrix()), renderer.Shown(part.material)))
            faces.push_back(face);
    }
    return faces;
}

// The object itself counts as well as any of its ancestors.
bool IsScenery(const SceneObject& object) {
    for (const SceneObject* up = &object; up; up = up->Parent()) {
        if (up->Name() == "Scenery") return true;
    }
    return false;
}

bool IsZonePad(const SceneObject& object) {
    return object.Name() == "Pad" && object.Parent() && object.Parent()->Name().ends_with("Zone");
}

TEST(LevelFaces, NothingUnderAWalkInZoneComesLevelWithItsPad) {
    GameDriver game({.frameSeconds = 1.0 / 30});
    int pads = 0;
    for (const MapDefinition& map : AllMaps()) {
        game.Open(ToString(map.scene));
        const auto renderers = Scenes::FindAll<ModelRenderer>(Inactive::Include);
        for (const ModelRenderer* pad : renderers) {
            if (!IsZonePad(pad->Object())) continue;
            ++pads;
            const std::vector<Face> padFaces = FacesOf(*pad);
            for (const ModelRenderer* other : renderers) {
                // The distance is between the objects' origins and only spares needless
                // comparisons.
                if (other == pad || glm::distance(other->Object().Position(), pad->Object().Position()) > 12) continue;
                for (const Face& face : FacesOf(*other)) {
                    EXPECT_FALSE(std::ranges::any_of(padFaces, [&](const Face& own) { return Fight(own, face); }))
                        << ToString(map.scene) << ": " << other->Object().Name() << " under the zone at z "
                        << pad->Object().Position().z;
                }
            }
        }
    }
    // Pads are found by name, so a renaming would leave nothing to check; this keeps the test from
    // passing empty.
    EXPECT_GT(pads, 10);
}

TEST(LevelFaces, NoPieceOfSceneryShowsTwoOfItsFacesInOnePlane) {
    GameDriver game({.frameSeconds = 1.0 / 30});
    int pieces = 0;
    for (const MapDefinition& map : AllMaps()) {
        game.Open(ToString(map.scene));
        for (const ModelRenderer* piece : Scenes::FindAll<ModelRenderer>(Inactive::Include)) {
            if (!IsScenery(piece->Object())) continue;
            ++pieces;
            const std::vector<Face> faces = FacesOf(*piece);
            // Each pair is compared once, and only within one renderer; overlaps between two
            // pieces are not looked for.
            for (std::size_t i = 0; i < faces.size(); ++i) {
                for (std::size_t j = i + 1; j < faces.size(); ++j) {
                    EXPECT_FALSE(Fight(faces[i], faces[j]))
                        << ToString(map.scene) << ": " << piece->Object().Name() << " at x "
                        << piece->Object().Position().x << ", z " << piece->Object().Position().z;
                }
            }
        }
    }
    // Guards against a pass with no scenery found, as for the pads.
    EXPECT_GT(pieces, 100);
}

}  // namespace
