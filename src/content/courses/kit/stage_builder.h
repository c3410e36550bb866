#pragma once

#include <functional>
#include <optional>

#include "content/courses/kit/theme.h"
#include "content/courses/route.h"
#include "engine/physics/shape.h"

/// Where the next platform goes, measured from the far edge of the one before.
struct Slot {
    float gap = 1.6f;
    float rise = 0;
    float side = 0;
    Vec2 size{2.4f};
    Footing::Role role = Footing::Role::Step;
    std::optional<Outline> outline;  ///< Unset: a step is shaped as the theme likes, the rest are boxes.
};

/// A platform that has been built, in its stage's space.
struct Platform {
    SceneObject* object = nullptr;  ///< Carries the collider; its origin is the middle of the top.
    Vec3 top{0};
    Footing footing;
    bool moves = false;  ///< Set before jumping onto it, if it does not stay where it was built.

    /// The point nearest to `target` that is at least `inset` inside the edge.
    Vec3 Nearest(Vec3 target, float inset) const;
    /// On the middle line, that far from the near edge.
    Vec3 Along(float metres) const { return top + kForward * (metres - footing.size.y / 2); }
};

/// What the stages of one course share while it is built.
struct CourseGround {
    struct Footprint {
        Vec3 center;
        float radius;
    };

    Theme theme;
    std::vector<Footprint> footprints;  ///< Scenery keeps off these.
    int footings = 0;
};

/// What a stage kind builds with. Its space starts at the far edge of the stage's first pad, with z running on.
class StageBuilder {
public:
    using Furnisher = std::function<void(SceneObject& spot)>;

    StageBuilder(CourseGround& ground, SceneObject& root, StageRoute& route, int index, float padRadius);

    const Theme& Look() const { return _ground.theme; }
    SceneObject& Root() const { return _root; }
    /// The checkpoint that the stage starts at.
    int Index() const { return _index; }
    /// The same on every visit.
    RandomGenerator& Chance() { return _chance; }
    Vec3 ToWorld(Vec3 point) const { return _root.ToWorld(point); }
    /// From that point down to the floor.
    float Drop(Vec3 point) const { return ToWorld(point).y + Look().floorDepth; }
    const Platform& FirstPad() const { return _firstPad; }

    /// The middle of the far edge of what was built last.
    Vec3 cursor{0};

    // Geometry.

    /// A solid platform in the theme's look, after the cursor, which moves on to its far edge.
    Platform Add(const Slot& slot);
    /// The same without a look, for a kind that has its own.
    Platform AddBare(const Slot& slot);
    /// A platform off the running line: `gap`, `rise` and `side` are ignored, and the cursor stays.
    Platform AddAt(Vec3 top, const Slot& slot);
    SceneObject& AddModel(std::string name, Vec3 at, Model model);
    SceneObject& AddTrigger(std::string name, Vec3 at, const Shape& shape);
    /// Keeps scenery away from something that is not a platform.
    void KeepClear(Vec3 at, float radius);
    /// Widens the stage's last pad, and has that put on it beside the running line.
    void FurnishLastPad(Furnisher furnish) { _furnish = std::move(furnish); }
    const Furnisher& LastPadFurnisher() const { return _furnish; }

    // The route.

    /// Add and JumpOnto in one.
    Platform Hop(const Slot& slot);
    /// Walks to the edge of the present platform and jumps. Cues are waited for at that edge.
    void JumpOnto(const Platform& platform);
    /// Any other move; the point rides on `onto` if that moves. `onto` becomes the present platform.
    RoutePoint& Go(Travel travel, Vec3 to, const Platform& onto);
    /// On the present platform.
    RoutePoint& WalkTo(Vec3 to) { return Go(Travel::Walk, to, _present); }
    /// Holds the next move back until these have happened, in order.
    void WaitFor(std::initializer_list<Cue> cues) { _cues.insert(_cues.end(), cues); }
    const std::vector<RoutePoint>& Points() const { return _route.points; }

private:
    Platform Place(Vec3 top, const Slot& slot);

    CourseGround& _ground;
    SceneObject& _root;
    StageRoute& _route;
    int _index;
    RandomGenerator _chance;
    Platform _firstPad;
    Platform _present;
    std::vector<Cue> _cues;
    Furnisher _furnish;
};

/// Fills in a footing's depth, drop, colour and index for a top at that height in the world, and gives the object its
/// collider.
Footing MakeSolid(SceneObject& object, CourseGround& ground, Footing::Role role, Outline outline, Vec2 size);
/// Gives the object the theme's look for that footing.
void Dress(SceneObject& object, const Theme& theme, const Footing& footing);
