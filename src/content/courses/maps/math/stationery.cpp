/*
 * Draws the desk's furnishings from simple solids, each function adding to the builder it is given
 * at the current placement. The course's stages and its scenery both use them, so a change of size
 * or origin here shifts things in both. The front of an object faces against kForward, which is
 * where labels, keys and writing go. Glyph is the shared way to write a sign or a digit, and Stamp
 * is the one function that makes a whole model itself.
 */
#include "content/courses/maps/math/stationery.h"

#include <string_view>

namespace Stationery {
namespace {

constexpr float kStroke = 0.2f;

/// A digit is one pen stroke through the points of a grid three across and five high, lettered from the top left.
constexpr std::string_view kDigitStrokes[] = {"bflnjdb", "dbn",     "dbfmo", "acflnm",  "nbjl",
                                              "caghlnm", "bgjnlhg", "acn",   "bfjnldb", "nifbdhi"};

Vec3 GridPoint(char letter) {
    // Letters run along the rows: 'a' is the top left at (-0.5, 0.84), 'h' the centre at (0, 0)
    // and 'o' the bottom right at (0.5, -0.84).
    const int index = letter - 'a';
    const int rowsBelow = 2 - index / 3;
    return {(index % 3 - 1) * 0.5f, rowsBelow * 0.42f, 0};
}

void Bar(ModelBuilder& m, float y, float roll, const Material& material) {
    // Upright at a roll of 0 and level at 90.
    m.Capsule(kUp * y, kStroke * 1.2f, 1.8f, material, {0, 0, roll});
}

}  // namespace

void Book(ModelBuilder& m, Vec3 size, Color cover) {
    const float board = size.y * 0.16f;
    // The boards are moved in by half their own thickness, so their outer faces match the given
    // size. At a height of 1 they are 0.16 thick and centred at 0.42 above and below.
    for (const float y : kSides) m.Box(kUp * y * (size.y - board) / 2.0f, {size.x, board, size.z}, cover, board / 2);
    // The spine is two boards wide and starts flush with the left edge.
    m.Box(kRight * (board - size.x / 2), {2 * board, size.y, size.z}, cover, board);
    // The pages stop one board short of the covers at the sides and ends, but run halfway into
    // them above and below, which leaves no gap.
    m.Box({}, size - Vec3(2 * board, board, 2 * board), {kPaper, Pattern::Bands, 0xEADFC8, 5 / size.y}, 0);
}

void Pencil(ModelBuilder& m, float length, float radius, const Material& paint) {
    // The point is part of the length, so the length must be more than three radii. A pencil of 3
    // m with a radius of 0.25 has a shaft of 2.25 and a point of 0.75.
    const float point = radius * 3;
    m.Hexagon(kUp * (length - point) / 2.0f, radius, length - point, paint, 0);
    m.Cone(kUp * (length - point / 2), radius * 0.9f, point, kWood);
    // Starts 0.37 of the way down the point, where the wooden cone has narrowed to a third of the
    // radius. Being a little wider and taller there, the lead covers the wooden tip.
    m.Cone(kUp * (length - point * 0.17f), radius * 0.37f, point * 0.4f, paint.color);
}

void Ruler(ModelBuilder& m, Vec2 size, float depth, Color color) {
    constexpr float kPitch = 0.5f;
    m.Box(kUp * -depth / 2.0f, {size.x, depth, size.y}, color, 0.08f);
    const auto decal = m.NoShadow();
    const int marks = static_cast<int>(size.y / kPitch);
    // Leaves out both ends, where a mark would sit on the edge. A ruler of 8 m has marks 1 to 15,
    // from -3.5 to 3.5 along its length.
    for (int i = 1; i < marks; ++i) {
        const float length = size.x * (i % 2 ? 0.24f : 0.45f);
        // The long and the short marks begin at the same distance from the left edge, so the
        // middle of each depends on its length.
        m.Box({(length - size.x) / 2 + 0.06f, 0, i * kPitch - size.y / 2}, {length, 0.04f, 0.09f}, kGraphite, 0);
    }
}

void Glyph(ModelBuilder& m, char glyph, const Material& material) {
    switch (glyph) {
        case '+':
        case 'x':
            // An 'x' is the plus sign turned by 45 degrees.
            for (const float roll : {0.0f, 90.0f}) Bar(m, 0, roll + (glyph == 'x' ? 45 : 0), material);
            return;
        case '=':
            for (const float y : kSides) Bar(m, y * 0.4f, 90, material);
            return;
        case '/':
            // The two dots of a division sign; the bar between them comes from the case below.
            for (const float y : kSides) m.Sphere(kUp * y * 0.65f, 0.28f, material);
            [[fallthrough]];
        case '-':
            return Bar(m, 0, 90, material);
        default:
            // Whatever gets here must be a digit, as it indexes the table directly. For '1' the
            // stroke "dbn" makes two rods, from d to b and from b to n.
            const std::string_view stroke = kDigitStrokes[glyph - '0'];
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                m.Rod(GridPoint(stroke[i - 1]), GridPoint(stroke[i]), kStroke, material);
            }
    }
}

void Blackboard(ModelBuilder& m, Vec2 size) {
    constexpr Color kFrame = 0xD9965A;
    m.Box({}, {size.x + 0.5f, size.y + 0.5f, 0.26f}, kFrame, 0.12f);
    // Slightly thicker than the frame, so the slate stands out by 0.03 m and is not hidden behind
    // it.
    m.Box({}, {size.x, size.y, 0.32f}, kSlate, 0.03f);
    m.Box({0, -size.y / 2 - 0.16f, -0.25f}, {size.x * 0.8f, 0.14f, 0.4f}, kFrame, 0.05f);
    m.Box({size.x * 0.22f, -size.y / 2 - 0.02f, -0.3f}, {0.6f, 0.14f, 0.14f}, kWhite, 0.05f);
}

void Apple(ModelBuilder& m, Color color) {
    // Two lobes, each moved 0.22 m out and 0.78 m wide from its middle, give the radius of 1 m.
    for (const float x : kSides) m.Ellipsoid(kRight * x * 0.22f, {0.78f, 0.9f, 0.88f}, color, {0, 0, x * -12});
    m.Rod(kUp * 0.7f, {0.12f, 1.2f, 0}, 0.07f, 0x8A5A34);
    m.Ellipsoid({0.45f, 1.12f, 0}, {0.36f, 0.09f, 0.2f}, 0x3FB84F, {0, 0, 25});
}

void PencilPot(ModelBuilder& m, int firstColor) {
    m.Cylinder(kUp * 1.2f, 1.25f, 2.4f, {Cover(firstColor), Pattern::Bands, kWhite, 0.9f}, 0.15f);
    // The pot is solid, so a dark disc at the rim passes for the opening.
    m.Cylinder(kUp * 2.4f, 1.08f, 0.06f, kGraphite, 0);
    for (int i = 0; i < 4; ++i) {
        // Pencils lean outwards a quarter turn apart. The longer ones, at 4.9 m, end about 5.1 m
        // up.
        const auto leaning = m.At(kUp * 0.4f, {17, i * 90 + 20, 0});
        Pencil(m, 4.2f + i % 2 * 0.7f, 0.27f, Cover(firstColor + i + 1));
    }
}

void InkBottle(ModelBuilder& m) {
    m.Box(kUp * 0.95f, {2.4f, 1.9f, 2.4f}, kInk, 0.5f);
    m.Box({0, 0.95f, -1.19f}, {1.3f, 0.9f, 0.08f}, kPaper, 0.03f);
    m.Star({0, 0.95f, -1.15f}, 0.36f, kInk);
    m.Hexagon(kUp * 2.3f, 0.75f, 0.9f, 0xFFD23F, 0.12f);
}

void Abacus(ModelBuilder& m, int firstColor) {
    for (const float x : kSides) m.Box({x * 2.05f, 1.8f, 0}, {0.34f, 3.6f, 0.7f}, kWood);
    for (int row = 0; row < 3; ++row) {
        const float y = 1.1f + row * 0.95f;
        m.Box(kUp * y, {4, 0.08f, 0.08f}, kGraphite, 0);
        for (int bead = 0; bead < 4; ++bead) {
            // Beads up to the row's own number stay on the left and the others slide right, so the
            // rows show one, two and three beads counted off.
            m.Ellipsoid({bead * 0.56f + (bead > row ? -0.1f : -1.6f), y, 0}, {0.29f, 0.4f, 0.4f},
                        Cover(firstColor + row));
        }
    }
}

void Calculator(ModelBuilder& m, Color color) {
    const auto propped = m.At(kUp * 2.1f, {24, 0, 0});
    m.Box({}, {3.4f, 4.6f, 0.6f}, color, 0.28f);
    m.Box({0, 1.45f, -0.28f}, {2.7f, 0.95f, 0.12f}, 0xD5F7D0, 0);
    for (int key = 0; key < 9; ++key) {
        const int row = key / 3;
        m.Box({(key % 3 - 1) * 0.95f, 0.35f - row * 0.9f, -0.32f}, {0.74f, 0.68f, 0.24f},
              key % 3 == 2 ? kGraphite : kPaper, 0);
    }
}

void PaperPlane(ModelBuilder& m, Color color) {
    m.Mesh({.positions = {{0, 0, 2}, {-1.6f, 0.3f, -2}, {-0.2f, 0, -2}, {0, 0, 2}, {1.6f, 0.3f, -2}, {0.2f, 0, -2}},
            .indices = {0, 2, 1, 3, 4, 5}},
           kPaper);
    // The keel's upper corners at 0.2 m to either side coincide with the inner corners of the
    // wings. They have to be moved together, or a slit opens.
    m.Mesh({.positions = {{0, 0, 2}, {-0.2f, 0, -2}, {0, -0.8f, -2}, {0.2f, 0, -2}}, .indices = {0, 2, 1, 0, 3, 2}},
           color);
}

Model Stamp(Color rubber) {
    ModelBuilder m;
    m.Box(kUp * 0.4f, {3.2f, 0.8f, 1.6f}, rubber, 0.18f);
    m.Cylinder(kUp * 1.1f, 0.3f, 0.8f, kWood, 0);
    m.Ellipsoid(kUp * 1.65f, {0.62f, 0.48f, 0.62f}, rubber);
    // At the front face of the block. The scale makes the glyph 0.72 m tall, which fits the
    // block's 0.8 m.
    const auto face = m.At({0, 0.4f, -0.8f}, {}, 0.36f);
    Glyph(m, 'x', kWhite);
    return m.Build();
}

}  // namespace Stationery
