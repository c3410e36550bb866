#pragma once

#include <typeinfo>

#include "content/courses/kit/stage_builder.h"
#include "content/courses/map_definition.h"

class CheckPoint;

/// Lays a course out stage by stage, from a first pad at the origin. Each stage ends on a new checkpoint.
class Course {
public:
    Course(SceneObject& root, Theme theme);

    /// Builds the pieces one after the other. A piece is any value with `void Build(StageBuilder&) const`.
    template <class First, class... Rest>
    void Stage(const First& first, const Rest&... rest) {
        StageBuilder stage = BeginStage(typeid(First));
        first.Build(stage);
        (rest.Build(stage), ...);
        EndStage(stage);
    }

    /// Has the next stage alone run that many degrees to the right of the main direction.
    Course& Turn(float degrees) {
        _heading = degrees;
        return *this;
    }

    /// What is added here is shown whatever the checkpoint.
    SceneObject& Root() const { return *_built.root; }
    /// Keeps scenery away from that place in the world.
    void KeepClear(Vec3 center, float radius) { _ground.footprints.push_back({center, radius}); }

    /// Adds the finish, the floor and the scenery.
    BuiltCourse Complete();

private:
    StageBuilder BeginStage(const std::type_info& kind);
    void EndStage(StageBuilder& stage);
    /// Opens the section and the route that start there.
    Platform AddCheckPoint(Vec3 top, const StageBuilder::Furnisher& furnish);
    void AddFloor();
    void AssignSections();

    CourseGround _ground;
    BuiltCourse _built;
    std::vector<CheckPoint*> _checkPoints;
    float _padRadius = 0;
    float _heading = 0;
};
