/*
 * Builds the factory's toys and machine parts out of simple primitives, added to the caller's
 * builder at its current origin. Sizes are fixed except for the gear and the parcel, and colours
 * come from the caller or from consecutive paints. Mirror draws a half given at positive x on both
 * sides, so paired parts are written once.
 */
#include "content/courses/maps/teamwork/toys.h"

#include "content/models/palette.h"

namespace Toys {

using Models::kCream;
using Models::kPupil;

// The disc reaches 0.8 of the radius and the four bars the whole of it, which leaves eight teeth
// 45 degrees apart. Factory wheels are offset by half that step, so a new tooth count must be
// matched there.
void Gear(ModelBuilder& m, float radius, float thickness, Color color) {
    m.Cylinder({}, radius * 0.8f, thickness, color, 0);
    // Each bar makes two opposite teeth.
    for (int i = 0; i < 4; ++i) m.Box({}, {2 * radius, thickness * 0.9f, radius * 0.36f}, color, 0, {0, i * 45, 0});
    m.Hexagon({}, radius * 0.3f, thickness * 1.3f, kIron, 0);
}

void Duck(ModelBuilder& m) {
    m.Ellipsoid(kUp * 0.3f, {0.62f, 0.48f, 0.8f}, Models::kLemon);
    m.Sphere({0, 0.95f, -0.35f}, 0.42f, Models::kLemon);
    m.Ellipsoid({0, 0.88f, -0.78f}, {0.22f, 0.09f, 0.22f}, Models::kOrange);
    m.Mirror([&] { m.Box({0.2f, 1.08f, -0.68f}, {0.1f, 0.14f, 0.08f}, kPupil, 0); });
}

void Teddy(ModelBuilder& m, Color fur, Color bow) {
    m.Ellipsoid(kUp * 0.95f, {0.95f, 1, 0.85f}, fur);
    m.Sphere(kUp * 2.3f, 0.85f, fur);
    m.Ellipsoid({0, 2.1f, -0.7f}, {0.38f, 0.3f, 0.25f}, kCream);
    m.Sphere({0, 2.22f, -0.92f}, 0.11f, kPupil);
    m.Mirror([&] {
        m.Sphere({0.65f, 2.95f, 0}, 0.33f, fur);
        m.Sphere({0.32f, 2.5f, -0.72f}, 0.1f, kPupil);
        m.Rod({0.75f, 1.45f, 0}, {1.25f, 1, -0.4f}, 0.3f, fur);
        m.Rod({0.5f, 0.38f, -0.3f}, {0.85f, 0.38f, -1.1f}, 0.38f, fur);
        // Laid on its side, the cone and its mirror image meet at the neck as a bow tie.
        m.Cone({0.25f, 1.55f, -0.72f}, 0.24f, 0.55f, bow, {0, 0, 90});
    });
}

void TinRobot(ModelBuilder& m, Color color) {
    m.Box(kUp * 1.7f, {1.8f, 1.6f, 1.2f}, color, 0.2f);
    m.Box(kUp * 3.0f, {1.4f, 1, 1.1f}, kTin, 0.2f);
    m.Cone(kUp * 3.8f, 0.2f, 0.7f, kBrass);
    m.Box({0, 2.75f, -0.55f}, {0.6f, 0.1f, 0.06f}, kIron, 0);
    m.Star({0, 1.75f, -0.55f}, 0.45f, kWhite);
    m.Mirror([&] {
        m.Box({0.33f, 3.1f, -0.55f}, {0.24f, 0.3f, 0.06f}, kIron, 0);
        m.Box({0.48f, 0.45f, -0.1f}, {0.65f, 0.9f, 1}, kIron, 0);
        m.Rod({1, 2.2f, 0}, {1.5f, 2.9f, -0.2f}, 0.22f, kTin);
    });
}

void Rocket(ModelBuilder& m, Color color) {
    m.Ellipsoid(kUp * 2.4f, {1, 2.1f, 1}, kWhite);
    m.Cone(kUp * 4.4f, 0.68f, 1.4f, color);
    m.Cylinder({0, 2.8f, -0.85f}, 0.45f, 0.3f, Models::kSky, 0, {90, 0, 0});
    // Each prism runs right through the body, so two of them make four fins.
    for (const float yaw : {0.0f, 90.0f}) m.Prism(kUp * 1.0f, {3, 2, 0.22f}, color, 0, {0, yaw + 20, 0});
}

void StackingRings(ModelBuilder& m, int firstColor) {
    // The radii shrink from 1.3 to 0.46 m while the rings climb 0.72 m at a time. With the ball on
    // top, five consecutive paints are used, and as there are six, no colour repeats.
    for (int i = 0; i < 4; ++i) m.Torus(kUp * (0.4f + i * 0.72f), 1.3f - i * 0.28f, 0.42f, Paint(firstColor + i));
    m.Sphere(kUp * 3.25f, 0.48f, Paint(firstColor + 4));
}

void Locomotive(ModelBuilder& m, int firstColor) {
    m.Cylinder({0.6f, 1.4f, 0}, 0.75f, 2.4f, Paint(firstColor), 0.2f, {0, 0, 90});
    m.Box({-1.1f, 1.6f, 0}, {1.5f, 2.1f, 1.6f}, Paint(firstColor + 1));
    // The cream box is 0.06 m deeper than the cab, so it shows as a window on both sides.
    m.Box({-1.1f, 2, 0}, {0.8f, 0.7f, 1.66f}, kCream, 0);
    m.Prism({-1.1f, 2.9f, 0}, {2, 0.6f, 1.9f}, Paint(firstColor + 2), 0);
    m.Cone({1.2f, 2.4f, 0}, 0.5f, 1.2f, kBrass, {180, 0, 0});
    // Longer than the cab is deep, each cylinder shows as a wheel on either side.
    for (const float x : {-1.1f, 0.2f, 1.3f}) m.Cylinder({x, 0.5f, 0}, 0.5f, 1.85f, kIron, 0, {90, 0, 0});
}

void Parcel(ModelBuilder& m, float size, Color paper) {
    // Drawn as a unit cube and scaled, so the ribbons and bow keep their proportions. Raising it
    // by half its size puts its base on the origin: 0.6 m for a 1.2 m parcel.
    const auto place = m.At(kUp * size / 2.0f, {}, size);
    m.Box({}, Vec3(1), {paper, Pattern::Dots, Mix(paper, kWhite, 0.55f), 3}, 0);
    m.Box({}, {0.2f, 1.04f, 1.04f}, kWhite, 0);
    m.Box({}, {1.04f, 1.04f, 0.2f}, kWhite, 0);
    m.Mirror([&] { m.Cone({0.16f, 0.62f, 0}, 0.15f, 0.36f, kWhite, {0, 0, 110}); });
}

}  // namespace Toys
