/*
 * Supplies the look of the school desk: MathTheme returns the colours and floor settings along
 * with the functions that draw footings and scenery. The footing function picks a shape by role
 * and outline, while the scenery functions pick a variant by the remainder of the site's index and
 * vary it with the site's random generator. What At and NoShadow return is held in a named local,
 * because the placement or setting lasts as long as that local does. Parts that move become child
 * objects, since the site's model is a single piece. SpillInk stands apart from the theme and lays
 * ink along a finished route.
 */
#include "content/courses/maps/math/math_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/maps/math/stationery.h"
#include "content/courses/route.h"
#include "content/models/items/pickups.h"
#include "content/models/palette.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

using namespace Stationery;
using Role = Footing::Role;

// Shared by the theme's floor and by SpillInk, which keeps the ink at the level of the desk.
constexpr float kDeskDepth = 2.6f;
constexpr Color kInkShine = 0x6F86F5;
constexpr Color kGreenApple = 0x8FE04A;
// Each character must be one that Glyph can draw.
constexpr std::string_view kGlyphs = "1+2x34=57/89";

// Wraps round after twelve characters, so index 12 gives '1' again and 13 gives '+'.
char GlyphFor(int index) { return kGlyphs[static_cast<std::size_t>(index) % kGlyphs.size()]; }

void PencilLeg(ModelBuilder& m, const Footing& f, float z, float radius) {
    // With the floor no lower than the underside there is no room for a leg.
    if (f.drop <= f.depth) return;
    // Overlaps by 0.1 m at both ends so that no gap shows. With a depth of 1 and a drop of 6, the
    // shaft runs from -0.9 to -6.1.
    m.Hexagon({0, -(f.drop + f.depth) / 2, z}, radius, f.drop - f.depth + 0.2f, Cover(f.index + 1), 0);
    m.Cylinder({0, 0.75f - f.drop, z}, radius * 1.06f, 0.35f, Models::kSteel, 0);
    m.Cylinder({0, 0.2f - f.drop, z}, radius, 0.8f, Models::kBlush, 0);
}

/// Every other one has its spine on the right.
void BookStack(ModelBuilder& m, const Footing& f) {
    // Books are about 1.15 m thick, but the thickness is then fitted so that the stack fills the
    // depth exactly. A depth of 3 gives three books of 1 m, and a very thin footing still gets
    // one.
    const int books = std::max(RoundToInt(f.depth / 1.15f), 1);
    const float thickness = f.depth / books;
    for (int i = 0; i < books; ++i) {
        // Book puts the spine on the left, so half a turn brings it to the right. The odd books
        // are also 0.16 m smaller, which keeps their sides from lying flush with their
        // neighbours'.
        const auto place = m.At(kUp * -(i + 0.5f) * thickness, {0, i % 2 * 180, 0});
        Book(m, {f.size.x - i % 2 * 0.16f, thickness, f.size.y - i % 2 * 0.16f}, Cover(f.index + i));
    }
    FootingLayer(m, f, 0.025f, 0.06f, 0.4f, {Mix(f.color, kWhite, 0.75f), Pattern::Grid, f.color, 1.25f}, 0.02f);
}

/// A clock's face on a tin.
void Dial(ModelBuilder& m, const Footing& f) {
    FootingLayer(m, f, 0, 0.5f, 0, f.color, 0.22f);
    FootingLayer(m, f, 0.025f, 0.08f, 0.34f, {kPaper, Pattern::Grid, kRuling, 1.25f}, 0.02f);
    const float radius = f.size.x / 2;
    for (int hour = 0; hour < 12; ++hour) {
        const auto turned = m.At({}, {0, hour * 30, 0});
        // Every third hour gets a wide dark mark. The marks end 0.47 m from the rim, inside the
        // paper, which ends at 0.34 m.
        m.Box({0, 0.02f, radius - 0.68f}, {hour % 3 ? 0.1f : 0.22f, 0.05f, 0.42f}, hour % 3 ? f.color : kGraphite, 0);
    }
    // A loose footing has just the half-metre face, with no tin under it.
    if (f.role == Role::Loose) return;
    FootingLayer(m, f, -0.4f, f.depth - 0.3f, 0.1f, {Mix(f.color, kWhite, 0.25f), Pattern::Bands, kWhite, 0.7f}, 0);
}

void Eraser(ModelBuilder& m, const Footing& f) {
    FootingLayer(m, f, 0, f.depth, 0, f.color, 0.24f);
    FootingLayer(m, f, -0.28f, 0.24f, -0.02f, kWhite, 0.1f);
    // The leg takes a fifth of the width up to a limit: 0.4 m for a width of 2, and 0.45 m from
    // 2.25 up.
    PencilLeg(m, f, 0, std::min(f.size.x * 0.2f, 0.45f));
    const auto decal = m.NoShadow();
    // Lays the upright glyph on its back and flattens it. It is 2 m tall before scaling, so it
    // covers about 0.6 of the eraser's width.
    const auto flat = m.At({}, {90, 0, 0}, Vec3(f.size.x * 0.3f, f.size.x * 0.3f, 0.15f));
    Glyph(m, "+x=/"[f.index % 4], kWhite);
}

void DeskFooting(ModelBuilder& m, const Footing& f) {
    // The order matters: a round step is still an eraser, and a round beam becomes a dial, not a
    // ruler.
    if (f.role == Role::Step) return Eraser(m, f);
    if (f.outline == Outline::Round) return Dial(m, f);
    if (f.role != Role::Beam) return BookStack(m, f);
    // Alternates between covers 1 and 4.
    Ruler(m, f.size, f.depth, Cover(1 + f.index % 2 * 3));
    for (const float end : kSides) PencilLeg(m, f, end * (f.size.y / 2 - 0.7f), 0.26f);
}

/// Gives the height of its top.
float Pile(ModelBuilder& m, RandomGenerator& random, int books, Vec3 size) {
    // One draw chooses the first cover and the rest follow in sequence, so books that touch differ
    // in colour. The pile stands on the current origin, and callers use the returned height to set
    // things on top.
    const int first = random.Range(0, 6);
    for (int i = 0; i < books; ++i) {
        const auto place = m.At(kUp * (i + 0.5f) * size.y, {0, random.Range(-24.0f, 24.0f), 0});
        Book(m, size, Cover(first + i));
    }
    return books * size.y;
}

void NumberBlock(ModelBuilder& m, Vec3 at, float yaw, int index) {
    // The cube has sides of 2 m, so lifting it by 1 m makes it stand on the given point. The glyph
    // is centred on the front face and half sunk into it.
    const auto place = m.At(at + kUp, {0, yaw, 0});
    m.Box({}, Vec3(2), Cover(index), 0.26f);
    const auto face = m.At(-kForward, {}, 0.62f);
    Glyph(m, GlyphFor(index), kWhite);
}

void Globe(Site& site, float radius) {
    site.model.Cone(kUp * radius * 0.25f, radius * 0.7f, radius * 0.5f, Models::kGold);
    site.model.Torus(kUp * radius * 1.5f, radius * 1.12f, radius * 0.06f, Models::kGold, {90, 0, 0});
    // A child of its own, so that it can turn while the stand keeps still. Its centre is at one
    // and a half radii, which brings its lowest point down to the tip of the cone at half a
    // radius.
    SceneObject& globe =
        site.object.AddChild("Globe", kUp * radius * 1.5f).SetLocalEuler({0, 0, 20}).SetLocalScale(radius);
    globe.Add<ModelRenderer>(MakeModel([](ModelBuilder& m) {
        m.Sphere({}, 1, 0x4FB4FF);
        for (int i = 0; i < 5; ++i) {
            const auto land = m.At({}, {i % 2 ? 28 : -32, i * 72, 0});
            // Each patch reaches 0.72 + 0.32 = 1.04 from the centre, just proud of the unit
            // sphere. The scale of the object brings both to size.
            m.Ellipsoid(kForward * 0.72f, {0.46f, 0.54f, 0.32f}, 0x7BE05A);
        }
    }));
    globe.Add<RotateAuto>({kUp, 16});
}

void Litter(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const float yaw = site.random.Range(0.0f, 360.0f);
    if (site.index % 3 == 0) {
        const auto fallen = m.At(kUp * 0.25f, {90, yaw, 0});
        // Applied within the laid-down placement, so it moves the pencil back along its own
        // length. Half of 2.8 m puts its middle on the spot.
        const auto middle = m.At(kUp * -1.4f);
        return Pencil(m, 2.8f, 0.26f, site.color);
    }
    if (site.index % 3 == 1)
        return m.Box(kUp * 0.4f, Vec3(0.9f), {site.color, Pattern::Dots, kWhite, 2.2f}, 0.16f, {0, yaw, 0});
    const auto boat = m.At({}, {0, yaw, 0});
    m.Prism(kUp * 0.1f, {1.9f, 0.7f, 0.7f}, kPaper, 0, {180, 0, 0});
    m.Prism(kUp * 0.75f, {0.9f, 0.7f, 0.3f}, Mix(site.color, kWhite, 0.5f), 0);
}

void Nearby(Site& site) {
    ModelBuilder& m = site.model;
    const auto turned = m.At({}, {0, site.random.Range(-22.0f, 22.0f), 0});
    m.Box(kUp * 0.06f, {4.8f, 0.08f, 5.4f}, {kPaper, Pattern::Grid, kRuling, 1.4f}, 0);
    switch (site.index % 7) {
        case 0:
            return PencilPot(m, site.index);
        case 1:
        case 4:
            // Two blocks stand with 0.24 m between them and carry the third, whose base is at
            // their height of 2 m.
            for (const float x : kSides) NumberBlock(m, kRight * x * 1.12f, x * 8, site.index + (x > 0));
            return NumberBlock(m, kUp * 2.0f, -10, site.index + 2);
        case 2: {
            // The pile is drawn while the argument is worked out, before this placement begins, so
            // the books stay on the ground. Two books of 0.9 m give 1.8 m, and the apple's centre
            // goes 1.1 m above that.
            const auto top = m.At(kUp * (Pile(m, site.random, 2, {3.4f, 0.9f, 4}) + 1.1f), {}, 1.3f);
            return Apple(m, kGreenApple);
        }
        case 3:
            return Calculator(m, site.color);
        case 5:
            return InkBottle(m);
        default:
            return Abacus(m, site.index);
    }
}

void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    if (site.index % 5 == 0) return Globe(site, 4.6f);
    if (site.index % 5 == 2) {
        const auto grown = m.At({}, {}, 3);
        return PencilPot(m, site.index);
    }
    if (site.index % 5 == 4) {
        const auto standing = m.At(kUp * 4.6f, {}, 4.4f);
        // Dividing by 5 first counts the sites that come this way, so the glyph changes from one
        // to the next: index 4 gives '1' and index 9 gives '2'.
        return Glyph(m, "12347"[site.index / 5 % 5], site.color);
    }
    Pile(m, site.random, site.random.Range(2, 5), {9, 2.2f, 11});
}

/// A row of books as tall as houses.
void Horizon(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    for (int i = 0; i < 6; ++i) {
        const float height = site.random.Range(22.0f, 38.0f);
        // Six books at a pitch of 8 m stand from -20 to 20. Each is 7.6 m wide, which leaves a
        // slit of 0.4 m between them.
        const Vec3 middle{(i - 2.5f) * 8, height / 2, 0};
        m.Box(middle, {7.6f, height, 24}, Cover(site.index + i), 1.2f);
        m.Box(middle + Vec3(0, height * 0.22f, -12), {5, height * 0.2f, 0.6f}, kPaper, 0);
    }
}

void Sky(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    // The phase depends on the index so that neighbours do not bob in step.
    site.object.Add<FloatSwing>({.amplitude = 1, .frequency = 0.1f, .phaseOffset = site.index * 1.7f});
    if (site.index % 3 != 0) {
        const auto tilted = m.At({}, {0, 0, site.random.Range(-18.0f, 18.0f)}, 3.2f);
        return Glyph(m, GlyphFor(site.index), site.color);
    }
    // Off the middle of a turning object, so that it flies in a circle.
    site.object.Add<RotateAuto>({kUp, 22});
    // The object turns about its own origin, so this offset is the radius of the circle that the
    // plane flies.
    const auto banked = m.At(kRight * -10.0f, {0, 0, -28}, 1.8f);
    PaperPlane(m, site.color);
}

void Protractor(Site& site) {
    constexpr float kRadius = 22;
    ModelBuilder& m = site.model;
    const auto upright = m.At({}, {90, 0, 0});
    m.Ring({}, Vec2(kRadius), 2.4f, 1, Mix(site.color, kWhite, 0.25f));
    for (int degrees = -80; degrees <= 80; degrees += 10) {
        const auto turned = m.At({}, {0, degrees + 180, 0});
        const float length = degrees % 30 ? 1.5f : 2.8f;
        // The outer ends of all the marks meet at 24 m, whatever the length. The long marks, at
        // multiples of 30 degrees, reach in to 21.2 m and the short ones to 22.5 m.
        m.Box(kForward * (kRadius + 2 - length / 2), {0.32f, 1.1f, length}, kWhite, 0);
    }
}

/// A graduate's cap on a pile of books, before the classroom's blackboard.
void Graduation(Site& site) {
    ModelBuilder& m = site.model;
    {
        // Enclosed in its own block so that the ninefold scale ends before the pots and the pile.
        // The chalk glyphs inside are scaled by 0.48 on top of it.
        const auto board = m.At({0, 17, 18}, {}, 9);
        Blackboard(m, {6.4f, 3});
        for (int i = 0; i < 5; ++i) {
            const auto chalk = m.At({(i - 2) * 1.15f, 0.5f, -0.2f}, {}, 0.48f);
            Glyph(m, "1+2=3"[i], Material::Glow(kWhite));
        }
    }
    for (const float x : kSides) {
        const auto pot = m.At({x * 14, 0, 0}, {}, 2.6f);
        PencilPot(m, x > 0 ? 0 : 3);
    }
    // Three books of 2.2 m bring the origin up to 6.6 m. The heights of the cap, the tassel and
    // the cup below are measured from there.
    const auto top = m.At(kUp * Pile(m, site.random, 3, {15, 2.2f, 12}));
    m.Cylinder(kUp * 1.2f, 3.8f, 2.4f, kGraphite, 0.4f);
    m.Box(kUp * 2.6f, {9.5f, 0.5f, 9.5f}, kGraphite, 0.2f, {0, 45, 0});
    m.Rod({0, 3, 0}, {4.6f, 2.9f, -2.4f}, 0.14f, Models::kGold);
    m.Cone({4.6f, 1.7f, -2.4f}, 0.55f, 2.6f, Models::kGold);
    m.Add(Models::Cup(), kUp * 5.8f, {}, 4);
}

}  // namespace

Theme MathTheme() {
    // The covers serve as the palette too, so the colours handed to the sites match the books.
    return {
        .atmosphere = {.skyTop = 0x4FCFC0,
                       .skyMiddle = 0xB4F2DC,
                       .fog = 0xFFF4D2,
                       .fogStart = 34,
                       .fogEnd = 300,
                       .ambientAbove = 0xD2CFE2},
        .floor = {.style = PlaneStyle::Waves,
                  .deep = 0xE0A362,
                  .shallow = 0xECB878,
                  .highlight = 0xD39250,
                  .distant = 0xF0BE80,
                  .scale = 1.5f,
                  .speed = 0},
        .floorDepth = kDeskDepth,
        .palette = {std::begin(kCovers), std::end(kCovers)},
        .machine = kGraphite,
        .footing = DeskFooting,
        .litter = Litter,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Horizon,
        .sky = Sky,
        .arch = Protractor,
        .landmark = Graduation,
    };
}

void SpillInk(SceneObject& parent, const CourseRoute& route) {
    constexpr float kPoolPitch = 6;
    // A fixed seed, so the same route gets the same pools each time.
    RandomGenerator random(3);
    for (const StageRoute& stage : route.stages) {
        ModelBuilder m;
        const auto flat = m.NoShadow();
        // Needs a stage with at least one point, as front and back of an empty list are undefined.
        const Vec3 from = Flat(stage.points.front().position);
        const Vec3 to = Flat(stage.points.back().position);
        // The added one keeps the count from being zero, even when both ends coincide. A stage of
        // 20 m gets 3 + 1 = 4 pools at 0, 5, 10 and 15 m. The spacing stays below 6 m and the
        // radii are at least 6 m, so the pools run together.
        const int pools = RoundToInt(glm::distance(from, to) / kPoolPitch) + 1;
        for (int i = 0; i < pools; ++i) {
            const float radius = random.Range(6.0f, 8.0f);
            const Vec3 at = Lerp(from, to, static_cast<float>(i) / pools) + kRight * random.Range(-1.5f, 1.5f);
            const float side = kSides[i % 2];
            m.Cylinder(at, radius, 0.08f, kInk, 0);
            // A separate drop beside the pool, on alternate sides, with 0.8 m of desk between
            // them.
            m.Ellipsoid(at + kRight * side * (radius + 1.6f), {0.8f, 0.12f, 0.9f}, kInk);
            m.Ellipsoid(at + Vec3(side * (radius - 2), 0.04f, 0), {0.2f, 0.03f, 1.3f}, kInkShine);
        }
        parent.AddChild("Ink", kUp * -kDeskDepth).Add<ModelRenderer>(m.Build());
    }
}
