/*
 * Keeps the baked polygons, builds a Detour mesh from them and answers queries on it. The
 * constructor bakes once; SetLinks can then rebuild the mesh with other links without rasterising
 * again. Point and path queries first pass through Locate, which moves a point onto the mesh and
 * yields nothing where no mesh was built, so the later Detour calls have a polygon to start from.
 * A link's index travels as Detour's user id and comes back in IsAttached and FindPath.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/navigation/mesh_baker.h"

namespace {

constexpr int kSearchNodes = 4096;
// Room for polygons and for straightened points; a route that needs more polygons fails in
// FindPath.
constexpr int kLongestPath = 512;
// Detour's default filter passes a polygon with at least one flag set; with none it would be shut
// out.
constexpr unsigned short kWalkable = 1;
constexpr float kLinkEndRadius = 0.5f;
/// How far from the mesh the ends of a path may be.
constexpr float kPathEndReach = 1.5f;

using glm::value_ptr;

}  // namespace

struct NavMesh::Data {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    std::optional<Spot> Locate(Vec3 point, float reach) const {
        if (!mesh) return std::nullopt;
        Spot spot;
        const Vec3 extent(reach);
        query.findNearestPoly(value_ptr(point), value_ptr(extent), &filter, &spot.polygon, value_ptr(spot.point));
        // The search box's corners lie beyond `reach`: with 1.5, a point 1.4 off along both x and
        // z is found but is 1.98 away.
        if (!spot.polygon || glm::distance(point, spot.point) > reach) return std::nullopt;
        return spot;
    }

    std::optional<BakedPolygons> polygons;
    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const NavGeometry& geometry) : _body(geometry.body), _data(std::make_unique<Data>()) {
    _data->polygons = BakePolygons(geometry);
    SetLinks({});
}

NavMesh::~NavMesh() = default;

void NavMesh::SetLinks(std::span<const Link> links) {
    const auto& baked = _data->polygons;
    if (!baked) return;
    const rcPolyMesh& polygons = *baked->mesh;
    const rcPolyMeshDetail& detail = *baked->detail;

    std::vector<Vec3> ends;
    std::vector<unsigned char> directions;
    std::vector<unsigned> ids;
    for (const Link& link : links) {
        ends.insert(ends.end(), {link.start, link.end});
        directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        ids.push_back(static_cast<unsigned>(ids.size()));
    }
    const std::vector<float> radii(links.size(), kLinkEndRadius);
    const std::vector<unsigned char> areas(links.size(), RC_WALKABLE_AREA);
    // Ground polygons and links share this array, so it is as long as the longer list: 200
    // polygons and 3 links need 200.
    const std::vector<unsigned short> flags(std::max<std::size_t>(links.size(), polygons.npolys), kWalkable);

    // These pointers refer to local arrays, which is enough because dtCreateNavMeshData copies
    // what it needs into `bytes`.
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = flags.data(),
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = detail.meshes,
        .detailVerts = detail.verts,
        .detailVertsCount = detail.nverts,
        .detailTris = detail.tris,
        .detailTriCount = detail.ntris,
        .offMeshConVerts = ends.empty() ? nullptr : value_ptr(ends.front()),
        .offMeshConRad = radii.data(),
        .offMeshConFlags = flags.data(),
        .offMeshConAreas = areas.data(),
        .offMeshConDir = directions.data(),
        .offMeshConUserID = ids.data(),
        .offMeshConCount = static_cast<int>(links.size()),
        .bmin = {polygons.bmin[0], polygons.bmin[1], polygons.bmin[2]},
        .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
        .walkableHeight = _body.height,
        .walkableRadius = _body.radius,
        .walkableClimb = _body.stepHeight,
        .cs = polygons.cs,
        .ch = polygons.ch,
        .buildBvTree = true,
    };
    unsigned char* bytes = nullptr;
    int size = 0;
    _data->mesh = std::make_unique<dtNavMesh>();
    // DT_TILE_FREE_DATA hands `bytes` to the mesh, which frees them with its tile.
    if (!dtCreateNavMeshData(&params, &bytes, &size) ||
        dtStatusFailed(_data->mesh->init(bytes, size, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(_data->query.init(_data->mesh.get(), kSearchNodes))) {
        Log::Error("The navigation mesh could not be put together from {} polygons", polygons.npolys);
        // Without a mesh Locate finds nothing, which keeps the query from being used.
        _data->mesh.reset();
    }
}

bool NavMesh::IsAttached(int link) const {
    if (!_data->mesh) return false;
    // Everything lies in one tile. The const view selects the public getTile; the non-const
    // overload is private.
    const dtMeshTile& tile = *std::as_const(*_data->mesh).getTile(0);
    for (const dtOffMeshConnection& connection : std::span(tile.offMeshCons, tile.header->offMeshConCount)) {
        // Detour leaves out links that start clear of the tile, so positions can shift and the id
        // decides.
        if (static_cast<int>(connection.userId) != link) continue;
        // Detour reports no failure: an end that found no ground just lacks its neighbour.
        const unsigned first = tile.polys[connection.poly].firstLink;
        return first != DT_NULL_LINK && tile.links[first].next != DT_NULL_LINK;
    }
    return false;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float reach) const {
    const auto spot = _data->Locate(point, reach);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> NavMesh::NearestEdge(Vec3 point, float reach) const {
    const auto spot = _data->Locate(point, reach);
    if (!spot) return std::nullopt;
    float distance = 0;
    Vec3 edge = spot->point;
    Vec3 normal;
    _data->query.findDistanceToWall(spot->polygon, value_ptr(spot->point), reach, &_data->filter, &distance,
                                    value_ptr(edge), value_ptr(normal));
    // With no wall within `reach` the distance comes back as `reach` itself.
    return distance < reach ? std::optional(edge) : std::nullopt;
}

bool NavMesh::IsStraightWalk(Vec3 from, Vec3 to) const {
    const auto start = _data->Locate(from, kPathEndReach);
    const auto end = _data->Locate(to, kPathEndReach);
    if (!start || !end) return false;
    std::array<dtPolyRef, kLongestPath> crossed;
    int count = 0;
    float fraction = 0;
    Vec3 normal;
    _data->query.raycast(start->polygon, value_ptr(start->point), value_ptr(end->point), &_data->filter, &fraction,
                         value_ptr(normal), crossed.data(), &count, kLongestPath);
    // A ray that gets through reports a huge fraction; the margin lets one pass that touches a
    // wall right at the goal.
    if (fraction < 0.999f || count == 0) return false;
    // The ray knows no heights: it may have arrived on another storey.
    Vec3 arrival;
    // The last polygon crossed tells the storey: a goal 3 m above it is far more than a step of
    // 0.3.
    _data->query.closestPointOnPoly(crossed[count - 1], value_ptr(end->point), value_ptr(arrival), nullptr);
    return glm::distance(arrival, end->point) <= _body.stepHeight;
}

bool NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Corner>& corners) const {
    corners.clear();
    const auto start = _data->Locate(from, kPathEndReach);
    const auto end = _data->Locate(to, kPathEndReach);
    if (!start || !end) return false;

    std::array<dtPolyRef, kLongestPath> polygons;
    int count = 0;
    _data->query.findPath(start->polygon, end->polygon, value_ptr(start->point), value_ptr(end->point), &_data->filter,
                          polygons.data(), &count, kLongestPath);
    // A path that ends short of the goal is reported as a success too.
    if (count == 0 || polygons[count - 1] != end->polygon) return false;

    // Straightened one piece of ground at a time: over a whole path, Detour drops a link that begins on a corner.
    Vec3 pieceStart = start->point;
    // With polygons A, B, link, C, the first piece is A and B up to the link's start, and the
    // second is C alone. The link's own polygon belongs to neither.
    for (int first = 0, next = 1; next <= count; ++next) {
        const dtOffMeshConnection* link =
            next < count ? _data->mesh->getOffMeshConnectionByRef(polygons[next]) : nullptr;
        if (!link && next < count) continue;
        Vec3 pieceEnd = end->point;
        Vec3 landing{0};
        if (link) {
            // Passing the previous polygon yields the ends in the direction of travel, also for a
            // two-way link taken backwards.
            _data->mesh->getOffMeshConnectionPolyEndPoints(polygons[next - 1], polygons[next], value_ptr(pieceEnd),
                                                           value_ptr(landing));
        }
        std::array<Vec3, kLongestPath> points;
        int pointCount = 0;
        _data->query.findStraightPath(value_ptr(pieceStart), value_ptr(pieceEnd), &polygons[first], next - first,
                                      value_ptr(points[0]), nullptr, nullptr, &pointCount, kLongestPath);
        // The last point is left out, because the next statement adds it together with the link's
        // index.
        for (int i = 0; i + 1 < pointCount; ++i) corners.push_back({points[i]});
        corners.push_back({pieceEnd, link ? static_cast<int>(link->userId) : -1});
        pieceStart = landing;
        first = next + 1;
        // WalkFrom relies on the landing following the link's corner at once. The next piece
        // starts there too, and a corner at no distance is passed straight through.
        if (link) corners.push_back({landing});
    }
    return true;
}
