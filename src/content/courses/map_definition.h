#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene.h"

enum class GamePlayRoomMode;
enum class SceneType;
class BoxEventTrigger;
class Course;
class CourseRoute;
class Map;
struct Theme;

/// What the rest of a map's scene is wired to.
struct BuiltCourse {
    Ref<SceneObject> root;
    /// Its children are the checkpoints in order, each with its looks, respawn point and sections already set.
    Ref<SceneObject> checkPointParent;
    std::vector<Ref<Map>> sections;
    Vec3 start{0};  ///< On the first pad. Every course sets off along +z.
    Ref<CourseRoute> route;
    Ref<BoxEventTrigger> finish;  ///< Its event is to open the end screen. Empty for a course without a gate.
};

/// All that tells one map from another.
struct MapDefinition {
    SceneType scene{};
    GamePlayRoomMode mode{};
    Theme (*theme)() = nullptr;
    void (*build)(Course& course) = nullptr;
    /// Optional: adds what only this map's mode needs, once the course, session, player and screens are all there.
    void (*extras)(Scene& scene, const BuiltCourse& course) = nullptr;
    /// For a map that is not a line of stages: fills the course's root in place of `theme` and `build`.
    BuiltCourse (*layOut)(SceneObject& root) = nullptr;
};

std::span<const MapDefinition> AllMaps();

/// Adds the map's course to the scene, with its sky, floor and scenery.
BuiltCourse BuildCourse(Scene& scene, const MapDefinition& map);
