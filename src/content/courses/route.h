#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Something to watch for before setting off. A list of cues is waited for one after the other, so "spikes shown,
/// spikes hidden" is the moment at which they sink, and "near here, near there" also gives a direction.
struct Cue {
    enum class Kind { Shown, Hidden, Solid, Near, Away, Pause };

    /// The object is switched on, or off.
    static Cue Shown(SceneObject& object) { return {Kind::Shown, object}; }
    static Cue Hidden(SceneObject& object) { return {Kind::Hidden, object}; }
    /// The object's collider is switched on.
    static Cue Solid(SceneObject& object) { return {Kind::Solid, object}; }
    /// The object is within, or beyond, that many metres of a place in the world.
    static Cue Near(SceneObject& object, Vec3 place, float metres) { return {Kind::Near, object, place, metres}; }
    static Cue Away(SceneObject& object, Vec3 place, float metres) { return {Kind::Away, object, place, metres}; }
    static Cue Pause(float seconds) { return {Kind::Pause, {}, {}, seconds}; }

    Kind kind = Kind::Pause;
    Ref<SceneObject> object;
    Vec3 place{0};
    float amount = 0;
};

/// How a runner gets from one point of a route to the next.
enum class Travel {
    Walk,    ///< Over unbroken footing, or off an edge onto something lower.
    Jump,    ///< From the point before, once this one is within reach.
    Climb,   ///< The point before is at the foot of a ladder, this one on top behind it.
    Slide,   ///< The point before is at the head of a slide, this one past its end.
    Float,   ///< Into the updraught at `via`, up to the height of `via`, then across.
    Launch,  ///< Onto the launcher at `via`, then steering through the air.
};

/// A place to stand, and the way to it from the point before. Points lie on the footing, at least 0.45 m inside it
/// where it is wide enough.
struct RoutePoint {
    Vec3 position{0};  ///< In the world, as the course is built.
    Travel travel = Travel::Walk;
    Vec3 via{0};
    /// Set where the footing moves: the point is then `offset` in that object's space, and no fixed place at all.
    Ref<SceneObject> carrier;
    Vec3 offset{0};
    std::vector<Cue> cues;  ///< Waited for at the point before.
    bool sprint = false;

    Vec3 PositionNow() const { return carrier ? carrier->ToWorld(offset) : position; }
};

/// The way from the middle of one checkpoint's pad, its first point, to the middle of the next, its last.
struct StageRoute {
    std::string name;  ///< "7: Ferries".
    std::vector<RoutePoint> points;
    /// From the floor up to this stage's first pad; empty where there is no way.
    std::vector<RoutePoint> wayBack;
};

/// The way through the whole course, from which come the bots' waypoints and links and the pilot's moves. Stage i
/// starts at checkpoint i; the last one leads through the finish gate.
class CourseRoute final : public Component {
public:
    std::vector<StageRoute> stages;
};
