/*
 * Picks how finely a primitive is drawn and weaves its mesh. MeshDetail::For turns a part's size
 * in pixels into indices of the segment tables, and BuildPrimitiveMesh turns those indices back
 * into counts, so the two must agree on which table a shape uses. Columns such as boxes and slices
 * start as a flat outline that Extrude sweeps along an axis, while the other shapes hand their
 * vertices to a Weaver directly. Where a shape has a bevel, its positions leave it out, and it
 * opens along the normals later.
 */
#include "engine/graphics/model/primitive_mesh.h"

#include <algorithm>
#include <array>

namespace {

// Each level has about a fifth more segments than the one before. A part gets the first level that is fine enough,
// and with coarser steps most parts would get far more triangles than they need: a sphere up to twice as many.
constexpr std::array kCircleSegments{3, 4, 5, 6, 7, 8, 10, 12, 14, 17, 20, 24, 28, 34, 40, 48, 56, 64};
constexpr std::array kBevelSegments{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12};  ///< In a quarter circle.
constexpr std::array kTubeSegments{3, 4, 5, 6, 7, 8, 10, 12, 14, 17, 20, 24, 28, 34, 40};
static_assert(std::max({kCircleSegments.size(), kBevelSegments.size(), kTubeSegments.size()}) <= MeshDetail::kLevels);
constexpr float kSharpBelowPixels = 1.1f;

/// A circle of n segments misses the true one by about 5 r / n^2: here by under a pixel, which does not show, where a
/// closer fit would cost triangles that the rasteriser pays for.
float SegmentsFor(float radiusInPixels) { return std::sqrt(6 * radiusInPixels); }

// Gives the first level with at least that many segments, or the last one if none has. A radius of
// 100 pixels asks for 24.5 segments and gets 28, at level 12.
template <std::size_t N>
std::uint8_t LevelFor(const std::array<int, N>& levels, float segments) {
    std::size_t level = 0;
    while (level + 1 < N && static_cast<float>(levels[level]) < segments) ++level;
    return static_cast<std::uint8_t>(level);
}

Vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }

// `up` is the elevation: 0 lies on the equator and a quarter turn either way at a pole. Torus goes
// past the pole on purpose, which makes the direction point inwards.
Vec3 OnSphere(float around, float up) {
    return {std::cos(around) * std::cos(up), std::sin(up), std::sin(around) * std::cos(up)};
}

float Turn(int step, int steps) { return 2 * kPi * static_cast<float>(step) / static_cast<float>(steps); }

struct Vertex {
    Vec3 position;
    Vec3 normal;
};

// Gathers vertices and joins them into triangles. Callers may name corners in either order, since
// Triangle settles the winding from the vertex normals; these must therefore point outwards even
// where they are replaced later.
class Weaver {
public:
    /// `inflate` stands in for the bevel when telling which way a triangle faces.
    explicit Weaver(float inflate = 0) : _inflate(inflate) {}

    /// Rows of vertices, each closed into a loop and joined to the next.
    template <class VertexAt>
    void Tube(int rows, int columns, VertexAt vertexAt) {
        const int first = static_cast<int>(mesh.positions.size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) Add(vertexAt(row, column));
        }
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int a = first + row * columns + column;
                const int b = first + row * columns + (column + 1) % columns;
                // Where a row shrinks to a single point, one of these two has no area and Triangle
                // drops it.
                Triangle(a, b, a + columns);
                Triangle(b, b + columns, a + columns);
            }
        }
    }

    /// Closes a convex loop of vertices. A zigzag has no slivers that meet in one point, as a fan has.
    void Cap(int first, int count) {
        // Takes a vertex from each end in turn: four vertices from 0 give (0, 1, 3) and (1, 2, 3).
        // It reuses the loop's vertices, so their normals must already face out of the cap.
        for (int low = first, high = first + count - 1, step = 0; high - low > 1; ++step) {
            const int next = step % 2 ? high - 1 : low + 1;
            Triangle(low, next, high);
            (step % 2 ? high : low) = next;
        }
    }

    /// A flat face of a shape that surrounds the origin.
    void Facet(Vec3 a, Vec3 b, Vec3 c) {
        Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        // The origin is inside the shape, so a normal that points back towards it is the wrong way
        // round. The three corners must not lie in one line, or there is no normal to find.
        if (glm::dot(normal, a) < 0) normal = -normal;
        const int first = static_cast<int>(mesh.positions.size());
        // Each facet has vertices of its own, because sharing them would force one normal on
        // neighbouring faces and blur the edge.
        for (const Vec3& corner : {a, b, c}) Add({corner, normal});
        Triangle(first, first + 1, first + 2);
    }

    MeshData mesh;

private:
    void Add(const Vertex& vertex) {
        mesh.positions.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Rows of a bevel share their positions and differ only in their normals. Moving each
        // corner along its normal gives such triangles an area, and so a side to face.
        const auto at = [&](std::uint32_t index) { return mesh.positions[index] + mesh.normals[index] * _inflate; };
        const Vec3 facing = glm::cross(at(b) - at(a), at(c) - at(a));
        // Not a test for exactly 0, because the cosine of a quarter turn comes out slightly off it
        // in floats, and the vertices at a pole lie a hair apart.
        if (glm::length(facing) < 1e-6f) return;
        if (glm::dot(facing, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    float _inflate;
};

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

/// Turns the normal counter-clockwise on the spot, which the bevel opens into an arc.
void AddCorner(Outline& outline, Vec2 position, Vec2 fromNormal, Vec2 toNormal, int bevelSegments) {
    const float from = std::atan2(fromNormal.y, fromNormal.x);
    // The wrap keeps the sweep counter-clockwise: at a box's corner (-1, 1) the normals go from 90
    // to -180 degrees, and the difference of -270 becomes 90.
    const float sweep = Repeat(std::atan2(toNormal.y, toNormal.x) - from, 2 * kPi);
    // Even a sharp corner gets two vertices, one for each side that meets there, so that both
    // sides stay flat.
    const int steps = std::max(bevelSegments, 1);
    for (int step = 0; step <= steps; ++step) {
        outline.push_back({position, OnCircle(from + sweep * static_cast<float>(step) / static_cast<float>(steps))});
    }
}

/// The corners run counter-clockwise.
Outline Polygon(const std::vector<Vec2>& corners, int bevelSegments) {
    const auto normalAfter = [&](std::size_t corner) {
        const Vec2 edge = corners[(corner + 1) % corners.size()] - corners[corner % corners.size()];
        // Points outwards only while the corners run counter-clockwise. Its length does not
        // matter, as AddCorner uses just the angle.
        return Vec2(edge.y, -edge.x);
    };
    Outline outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Adding the size before taking 1 away keeps the unsigned index from going below 0 at the
        // first corner.
        AddCorner(outline, corners[i], normalAfter(i + corners.size() - 1), normalAfter(i), bevelSegments);
    }
    return outline;
}

// One vertex per step with a single normal, so the side is shaded as round, unlike a polygon's.
Outline Circle(int segments) {
    Outline outline;
    for (int i = 0; i < segments; ++i) outline.push_back({OnCircle(Turn(i, segments)), OnCircle(Turn(i, segments))});
    return outline;
}

// The flat side lies at y = 1 and the arc hangs down to y = -1. The arc is thus 1 wide each way
// but 2 deep, and becomes a true half circle when the half size in y is half of that in x.
Outline HalfDisc(int circleSegments, int bevelSegments) {
    Outline outline;
    AddCorner(outline, {-1, 1}, {0, 1}, {-1, 0}, bevelSegments);
    const int steps = circleSegments / 2 + 1;
    for (int i = 1; i < steps; ++i) {
        const Vec2 round = OnCircle(kPi + Turn(i, steps * 2));
        // The normal of an ellipse, not of a circle: the axis that is twice as long gets half the
        // share.
        outline.push_back({{round.x, 1 + round.y * 2}, glm::normalize(Vec2(round.x, round.y / 2))});
    }
    AddCorner(outline, {1, 1}, {1, 0}, {0, 1}, bevelSegments);
    return outline;
}

/// A column with that outline along one axis, both ends bevelled.
MeshData Extrude(const Outline& outline, int axis, int bevelSegments) {
    // The outline's x and y become z and y for axis 0, x and z for axis 1, and x and y for axis 2.
    const auto place = [axis](Vec2 across, float along) {
        return axis == 0   ? Vec3(along, across.y, across.x)
               : axis == 1 ? Vec3(across.x, along, across.y)
                           : Vec3(across, along);
    };
    const int steps = std::max(bevelSegments, 1);
    const int rows = 2 * (steps + 1);
    const int columns = static_cast<int>(outline.size());
    // Without a bevel nothing is inflated, so the strips between coinciding vertices vanish: a
    // sharp box keeps just 12 triangles.
    Weaver weaver(bevelSegments > 0 ? 0.5f : 0);
    weaver.Tube(rows, columns, [&](int row, int column) {
        const float end = row <= steps ? -1.0f : 1.0f;
        const int step = row <= steps ? steps - row : row - steps - 1;
        // The normals lean from the end's axis to the side in the first half of the rows and back
        // to the axis in the second. The last step is written out, since a computed quarter turn
        // would leave the cap's normals slightly tilted.
        const Vec2 lean = step == steps ? Vec2(0, 1) : OnCircle(Turn(step, steps * 4));
        const OutlinePoint& point = outline[static_cast<std::size_t>(column)];
        return Vertex{place(point.position, end), place(point.normal * lean.x, lean.y * end)};
    });
    // The first and last rows have normals along the axis, as Cap needs.
    weaver.Cap(0, columns);
    weaver.Cap((rows - 1) * columns, columns);
    return std::move(weaver.mesh);
}

MeshData Sphere(int segments) {
    // Half as many bands as segments, rounded up, since a band spans half a turn: no band is
    // taller than a segment is wide at the equator.
    const int bands = (segments + 1) / 2;
    Weaver weaver;
    weaver.Tube(bands + 1, segments, [&](int row, int column) {
        const Vec3 direction = OnSphere(Turn(column, segments), Turn(row, bands * 2) - kPi / 2);
        return Vertex{direction, direction};
    });
    return std::move(weaver.mesh);
}

MeshData Cone(int segments) {
    // Radius, height and the normal's elevation, from the middle of the base to the tip.
    const std::vector<Vec3> soft{{0, -1, -1.57f},        {0.92f, -1, -1.4f},  {1, -0.92f, 0},
                                 {0.98f, -0.82f, 0.45f}, {0.1f, 0.94f, 0.5f}, {0, 1, 1.57f}};
    // The rim appears twice, once facing down and once out, which keeps it hard. The side runs in
    // by 1 while it rises by 2, so its normal is raised by atan(1/2), or 0.46.
    const std::vector<Vec3> sharp{{0, -1, -1.57f}, {1, -1, -1.57f}, {1, -1, 0.46f}, {0, 1, 0.46f}};
    // The rounded foot and tip start at 12 segments, the first level above 10.
    const std::vector<Vec3>& profile = segments > 10 ? soft : sharp;
    Weaver weaver;
    weaver.Tube(static_cast<int>(profile.size()), segments, [&](int row, int column) {
        const Vec3 ring = profile[static_cast<std::size_t>(row)];
        const float angle = Turn(column, segments);
        return Vertex{OnSphere(angle, 0) * ring.x + kUp * ring.y, OnSphere(angle, ring.z)};
    });
    return std::move(weaver.mesh);
}

MeshData Torus(int segments, int tubeSegments) {
    // The positions lie on one upright cylinder, and the tube's thickness comes from the normals.
    // With 3 tube segments two rows even share the height -0.5, and without the inflation the
    // strip between them would be dropped.
    Weaver weaver(0.3f);
    weaver.Tube(tubeSegments + 1, segments, [&](int row, int column) {
        const float angle = Turn(column, segments);
        const Vec3 normal = OnSphere(angle, Turn(row, tubeSegments) + kPi / 2);
        return Vertex{OnSphere(angle, 0) + kUp * normal.y, normal};
    });
    return std::move(weaver.mesh);
}

MeshData Star() {
    // Even points are tips and odd ones notches, starting with a tip at the top. Each edge joins a
    // peak in front and one behind, so the star thins out to its rim and has no side wall.
    const auto point = [](int i) { return Vec3(OnCircle(Turn(i, 10) + kPi / 2) * (i % 2 ? 0.52f : 1.0f), 0); };
    Weaver weaver;
    for (int i = 0; i < 10; ++i) {
        weaver.Facet(point(i), point(i + 1), kForward);
        weaver.Facet(point(i), point(i + 1), -kForward);
    }
    return std::move(weaver.mesh);
}

MeshData Gem() {
    const auto girdle = [](int i) { return OnSphere(Turn(i, 8), 0) + kUp * 0.43f; };
    // The table's corners sit half a step round from the girdle's, so the band between them is
    // made of triangles that point up and down by turns.
    const auto table = [](int i) { return OnSphere(Turn(2 * i + 1, 16), 0) * 0.6f + kUp; };
    Weaver weaver;
    for (int i = 0; i < 8; ++i) {
        weaver.Facet(girdle(i), girdle(i + 1), -kUp);
        weaver.Facet(girdle(i), girdle(i + 1), table(i));
        weaver.Facet(table(i), table(i + 1), girdle(i + 1));
        weaver.Facet(table(i), table(i + 1), kUp);
    }
    return std::move(weaver.mesh);
}

MeshData Heart(int circleSegments) {
    // An even count puts a vertex on the middle line both at the dent and at the point below. An
    // even number of bands likewise puts a row on the widest slice. A circle of 10 gives 18
    // columns and 6 bands.
    const int columns = circleSegments / 2 * 2 + 8;
    const int bands = circleSegments / 4 * 2 + 2;
    Weaver weaver;
    weaver.Tube(bands + 1, columns, [&](int row, int column) {
        // A ball, pulled down to a point and dented at the top along its middle line.
        const Vec2 slice = OnCircle(Turn(row, bands * 2) - kPi / 2);
        const Vec2 round = OnCircle(Turn(column, columns) + kPi / 2) * slice.x;
        const float lift = 0.62f * std::pow(std::abs(round.x), 0.9f) * slice.x;
        // In the widest slice the middle line runs from -1 at the point to 0.75 in the dent, and
        // the lobes rise to about 0.98. The ball's normal serves only to tell Triangle which way
        // is out.
        return Vertex{{round.x, (round.y * 0.85f + lift - 0.12f) * 1.03f, slice.y}, {round, slice.y}};
    });
    SmoothNormals(weaver.mesh);
    // Each pole is a whole row of vertices in one place, and SmoothNormals gives each of them a
    // different normal. One shared direction avoids a pinched spot there.
    for (std::size_t i = 0; i < static_cast<std::size_t>(columns); ++i) {
        weaver.mesh.normals[i] = -kForward;
        weaver.mesh.normals[weaver.mesh.normals.size() - 1 - i] = kForward;
    }
    return std::move(weaver.mesh);
}

}  // namespace

// The size is taken in pixels, so the same part gets fewer segments when it is far away. Shapes
// without curves or bevel keep level 0.
MeshDetail MeshDetail::For(const ModelPart& part, float pixelsPerMetre) {
    const Vec3 half = part.halfSize * pixelsPerMetre;
    const float bevel = part.bevel * pixelsPerMetre;
    const auto curve = [](float radius) { return LevelFor(kCircleSegments, SegmentsFor(radius)); };
    // Only a bevel under the threshold gets level 0. One of 0.14 m at 100 pixels per metre asks
    // for 1.83 segments and gets 2.
    const auto edge = [&] { return LevelFor(kBevelSegments, bevel < kSharpBelowPixels ? 0 : SegmentsFor(bevel) / 5); };
    switch (part.shape) {
        case Primitive::Box:
        case Primitive::Wedge:
        case Primitive::Prism:
        case Primitive::Hexagon:
            return {part.shape, 0, edge()};
        case Primitive::Cylinder:
            return {part.shape, curve(std::max(half.x, half.z)), edge()};
        case Primitive::Slice:
            return {part.shape, curve(half.x), edge()};
        case Primitive::Cone:
            return {part.shape, curve(std::max(half.x, half.z))};
        case Primitive::Torus:
            // For a torus the bevel is the tube's radius across the ring and half.y its half
            // height, so the larger of them decides.
            return {part.shape, curve(std::max(half.x, half.z)),
                    LevelFor(kTubeSegments, SegmentsFor(std::max(bevel, half.y)) * 0.8f)};
        case Primitive::Sphere:
        case Primitive::Heart:
            return {part.shape, curve(std::max({half.x, half.y, half.z}))};
        default:
            return {part.shape};
    }
}

// The levels must lie within their tables. A torus's second level can reach 14, past the end of
// kBevelSegments, where at() would throw, so it is looked up in kTubeSegments alone. Mesh has no
// primitive and gives an empty mesh.
MeshData BuildPrimitiveMesh(MeshDetail detail) {
    const int circle = kCircleSegments[detail.curveLevel];
    // A torus's second level is its tube's.
    const int bevel = detail.shape == Primitive::Torus ? 0 : kBevelSegments.at(detail.bevelLevel);
    switch (detail.shape) {
        case Primitive::Box:
            return Extrude(Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, bevel), 1, bevel);
        case Primitive::Cylinder:
            return Extrude(Circle(circle), 1, bevel);
        case Primitive::Wedge:
            return Extrude(Polygon({{-1, -1}, {1, -1}, {1, 1}}, bevel), 0, bevel);
        case Primitive::Prism:
            return Extrude(Polygon({{-1, -1}, {1, -1}, {0, 1}}, bevel), 2, bevel);
        case Primitive::Hexagon:
            // The corners fill the square from -1 to 1. Without a bevel, a regular hexagon needs a
            // half size in z of 0.866 times that in x.
            return Extrude(Polygon({{1, 0}, {0.5f, 1}, {-0.5f, 1}, {-1, 0}, {-0.5f, -1}, {0.5f, -1}}, bevel), 1, bevel);
        case Primitive::Slice:
            return Extrude(HalfDisc(circle, bevel), 2, bevel);
        case Primitive::Sphere:
            return Sphere(circle);
        case Primitive::Cone:
            return Cone(circle);
        case Primitive::Torus:
            return Torus(circle, kTubeSegments[detail.bevelLevel]);
        case Primitive::Star:
            return Star();
        case Primitive::Gem:
            return Gem();
        case Primitive::Heart:
            return Heart(circle);
        case Primitive::Mesh:
            break;
    }
    return {};
}

// A box's faces look straight along the axes, so stretching cannot tilt their normals. A column
// with a round or sloping outline needs the correction across its outline, but not along the axis
// it was extruded on.
Vec3 StretchedAxes(Primitive shape) {
    switch (shape) {
        case Primitive::Box:
            return {0, 0, 0};
        case Primitive::Cylinder:
        case Primitive::Hexagon:
        case Primitive::Torus:
            return {1, 0, 1};
        case Primitive::Wedge:
            return {0, 1, 1};
        case Primitive::Prism:
        case Primitive::Slice:
            return {1, 1, 0};
        default:
            return {1, 1, 1};
    }
}

float LongestEdge(MeshDetail detail) {
    const float aroundCircle = Turn(1, kCircleSegments[detail.curveLevel]);
    // A cell is at most one step wide and one step high, so its diagonal bounds the edge: 0.44
    // with 20 segments.
    if (detail.shape == Primitive::Sphere) return aroundCircle * std::sqrt(2.0f);
    // A tube is at most half as thick as its ring.
    if (detail.shape == Primitive::Torus) return aroundCircle + Turn(1, kTubeSegments[detail.bevelLevel]) / 2;
    // The diagonal of the cube from -1 to 1, about 3.46, which holds for the remaining primitives
    // whatever their detail.
    return 2 * std::sqrt(3.0f);
}

void SmoothNormals(MeshData& mesh) {
    mesh.normals.assign(mesh.positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::span corners(&mesh.indices[i], 3);
        const Vec3 first = mesh.positions[corners[0]];
        // Left at its full length, which is twice the triangle's area, so that large triangles
        // count for more than slivers. The winding decides the side, so it must be settled before
        // this runs.
        const Vec3 facing = glm::cross(mesh.positions[corners[1]] - first, mesh.positions[corners[2]] - first);
        for (const std::uint32_t corner : corners) mesh.normals[corner] += facing;
    }
    // A vertex that no triangle uses, or whose triangles cancel out, has no direction to normalise
    // and gets kUp.
    for (Vec3& normal : mesh.normals) normal = LengthSquared(normal) > 0 ? glm::normalize(normal) : kUp;
}
