/*
 * Sets a theme's landmark, arches and belts of scenery along the line of checkpoints. Pieces on
 * the ground share one list of footprints with the course, so a belt finds room only where nothing
 * has claimed it, and whatever is placed earlier has first choice. One random generator with a
 * fixed start serves all the placing and dressing, so a changed order or an added draw shifts
 * everything after it.
 */
#include "content/courses/kit/scenery.h"

#include <algorithm>

#include "course/visibility/far_sleepers.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

/// One kind of scenery, in a strip on each side of the course.
struct Belt {
    const char* name;
    // A pointer to a member, so that one constant table serves every theme.
    Theme::Dresser Theme::*dresser;
    float spacing;  ///< Along the course, on one side.
    float nearest;  ///< To the side.
    float farthest;
    float radius;
    float overhang;  ///< Beyond the course's two ends.
    float seenFrom;  ///< Beyond this the fog and nearer things all but hide it.
    // Such pieces skip the search for room and claim no ground.
    bool airborne = false;
};

constexpr Belt kBelts[] = {
    {"Nearby", &Theme::nearby, 11, 8, 20, 3, 25, 115},    {"Litter", &Theme::litter, 7, 3, 13, 1, 12, 60},
    {"Distant", &Theme::distant, 19, 26, 80, 8, 90, 190}, {"Horizon", &Theme::horizon, 55, 105, 160, 20, 200, 0},
    {"Sky", &Theme::sky, 42, 22, 110, 0, 160, 0, true},
};

constexpr float kFarthestSeen = 900;
constexpr float kArchSpacing = 120;
constexpr float kArchSeenFrom = 230;
constexpr float kFirstArch = 85;
constexpr float kLandmarkRadius = 16;
constexpr float kClearance = 1;
constexpr int kTriesPerSite = 4;

class Scatter {
public:
    Scatter(SceneObject& parent, CourseGround& ground, std::span<const Vec3> line)
        : _parent(parent), _sleepers(parent.Add<FarSleepers>()), _ground(ground), _line(line) {}

    void AddLandmark() {
        const Vec3 at = OnFloor(_line.back() + kForward * (kLandmarkRadius + 6));
        _ground.footprints.push_back({at, kLandmarkRadius});
        Add("Landmark", _ground.theme.landmark, at, 0);
        // The horizon closes behind it.
        for (int i = -1; i <= 1; ++i) Add("Horizon", _ground.theme.horizon, at + Vec3(i * 62, 0, 130), i + 1);
    }

    // Arches stand on the line itself, at 85, 205, 325 and so on until its end, and neither look
    // for room nor claim any.
    void AddArches() {
        int index = 0;
        for (float z = kFirstArch; z < _line.back().z; z += kArchSpacing) {
            Add("Arch", _ground.theme.arch, OnFloor(LineAt(z)), index++, kArchSeenFrom);
        }
    }

    void AddBelt(const Belt& belt) {
        int index = 0;
        for (float z = _line.front().z - belt.overhang; z < _line.back().z + belt.overhang; z += belt.spacing) {
            for (const float side : kSides) {
                if (const auto at = FindRoom(belt, z, side))
                    Add(belt.name, _ground.theme.*belt.dresser, *at, index++, belt.seenFrom);
            }
        }
    }

private:
    Vec3 OnFloor(Vec3 point) const { return {point.x, -_ground.theme.floorDepth, point.z}; }

    // Finds the leg that z falls in and blends along it: with points at 0, 40 and 90, a z of 60 is
    // 0.4 of the way along the second leg. The line needs at least two points; beyond its end the
    // last leg is used.
    Vec3 LineAt(float z) const {
        std::size_t next = 1;
        while (next + 1 < _line.size() && _line[next].z < z) ++next;
        const Vec3 point = Lerp(_line[next - 1], _line[next], InverseLerp(_line[next - 1].z, _line[next].z, z));
        return {point.x, point.y, z};
    }

    // Each try draws a new place up to one spacing onward and within the belt's reach to the side.
    // After four failures the site stays empty, which keeps crowded ground from being forced.
    std::optional<Vec3> FindRoom(const Belt& belt, float z, float side) {
        for (int tries = 0; tries < kTriesPerSite; ++tries) {
            Vec3 at = LineAt(z + _random.Range(0.0f, belt.spacing));
            at.x += side * _random.Range(belt.nearest, belt.farthest);
            if (belt.airborne) return at + kUp * _random.Range(14.0f, 30.0f);
            // Heights are ignored, so a bridge high above still keeps the ground under it free. A
            // piece of radius 3 must be at least 3 + 1 + 1 = 5 from one of radius 1, centre to
            // centre.
            const bool taken = std::ranges::any_of(_ground.footprints, [&](const auto& other) {
                return glm::length(Flat(other.center - at)) < other.radius + belt.radius + kClearance;
            });
            if (taken) continue;
            _ground.footprints.push_back({at, belt.radius});
            return OnFloor(at);
        }
        return std::nullopt;
    }

    void Add(const char* name, Theme::Dresser dresser, Vec3 at, int index, float seenFrom = 0) {
        if (!dresser) return;
        SceneObject& object = _parent.AddChild(name, at);
        ModelBuilder model;
        Site site{object,
                  model,
                  _random,
                  index,
                  _random.Pick(_ground.theme.palette),
                  LineAt(at.z).y + _ground.theme.floorDepth};
        dresser(site);
        if (!model.IsEmpty()) object.Add<ModelRenderer>(model.Build());
        // This has to follow the dresser and the model, since it reaches only renderers that
        // already exist.
        LimitDrawDistance(object, seenFrom);
        // A distance of 0 sets no nearer limit here, and the piece sleeps by kFarthestSeen
        // instead.
        _sleepers.Add(object, seenFrom > 0 ? seenFrom : kFarthestSeen);
    }

    SceneObject& _parent;
    FarSleepers& _sleepers;
    CourseGround& _ground;
    std::span<const Vec3> _line;
    RandomGenerator _random{7};
};

}  // namespace

// Inactive children are included, so looks that are still switched off, such as a reached flag,
// get the limit too.
void LimitDrawDistance(SceneObject& root, float metres) {
    for (ModelRenderer* renderer : root.GetAllInChildren<ModelRenderer>(Inactive::Include))
        renderer->settings.maxDistance = metres;
}

void AddScenery(SceneObject& parent, CourseGround& ground, std::span<const Vec3> line) {
    Scatter scatter(parent, ground, line);
    scatter.AddLandmark();
    scatter.AddArches();
    for (const Belt& belt : kBelts) scatter.AddBelt(belt);
}
