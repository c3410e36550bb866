#pragma once

#include <vector>

#include "bots/ai_point.h"

/// The waypoints and spawn positions of one checkpoint, somewhere below that checkpoint's object.
class AIPointManager final : public Component {
public:
    static constexpr const char* kMoveChild = "AIPointMove";
    static constexpr const char* kSpawnChild = "AIPointSpawn";

    /// Left empty, they are the children of those two names.
    struct Settings {
        Ref<SceneObject> aiPointMoveParent;   ///< Carries the section's root waypoint.
        Ref<SceneObject> aiPointSpawnParent;  ///< Its children are the spawn positions.
    } settings;

    /// A random spawn position; without any, their parent.
    SceneObject& PointSpawn() const;
    /// A random first waypoint, or null.
    AiPoint* PointMove() const;
    /// The root waypoint, or null.
    AiPoint* CheckPoint() const;
    /// Binds both parents to the children by name.
    void Set();

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> _listPointSpawns;
};
