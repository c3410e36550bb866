/*
 * Assembles the jump-evolution map from the Spire parts and adds what ties them together: check
 * points, the finish, the tutorial guide and the route. JumpEvolution hands out LayOut, which
 * builds it all under one root, and FreeCamera, which adjusts the scene's camera. The positions
 * come from Islands(), which must be ordered from the lowest to the summit and hold at least three
 * entries, since the guide reads the first three by index.
 */
#include "content/courses/kit/check_point_pad.h"
#include "content/courses/kit/finish_gate.h"
#include "content/courses/maps/evolution/spire.h"
#include "content/courses/maps/evolution/spire_plan.h"
#include "content/courses/maps/maps.h"
#include "content/courses/route.h"
#include "content/models/rig.h"
#include "data/data_manager.h"
#include "data/scene_type.h"
#include "data/session_info.h"
#include "engine/graphics/effects/line_renderer.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/follow_camera.h"
#include "flow/evolution/jump_evolution_first_time_tutorial.h"
#include "flow/evolution/line_tutorial.h"
#include "flow/session/check_point.h"
#include "flow/triggers/box_event_trigger.h"
#include "flow/triggers/trigger_model_manager.h"
#include "framework/layers.h"

namespace {

using Spire::Island;
using Spire::Islands;

constexpr float kHubPadRadius = 3.3f;
/// The camera looks more level here than on a course, to show what is above.
constexpr float kCameraTilt = -6;

/// Makes a line's arrows run towards its end.
class RunningArrows final : public Component {
    // Lowers the offset by two each second and wraps it into one repeat, so it never grows large:
    // 0.01 after a frame of 0.02 s becomes -0.03, and then 0.97. The object must already have its
    // LineRenderer.
    void OnFrame() override {
        float& offset = Object().Require<LineRenderer>().settings.patternOffset.x;
        offset = Repeat(offset - 2 * Time::Delta(), 1);
    }
};

/// Lines the way to the finish gate with some of the skins.
class WelcomeParty final : public Component {
    // Raising the id before each use gives 2, 4, 6 and so on up to 12, for three mirrored pairs.
    // The place is set after the parent, so it counts from the gate.
    void OnFirstFrame() override {
        auto& models = Object().Add<TriggerModelManager>({DataManager::Instance().Model()});
        int id = 0;
        for (const float along : {-4.5f, -2.0f, 0.5f}) {
            for (const float side : kSides) {
                id += 2;
                SceneObject& guest = models.GetModel(id);
                guest.SetParent(&Object());
                guest.SetLocalPosition({side * 5, 0, along}).SetLocalEuler({0, side * -125, 0});
            }
        }
    }
};

// Each island adds two points: a take-off 0.7 inside the rim of the last place, and a landing 1
// inside the rim of the next, reached by a jump. Successive islands must be apart on the ground
// plan, or there is no heading to normalize.
void AddRoute(CourseRoute& route, Vec3 gate) {
    StageRoute climb{.name = "0: Spire", .points = {{.position = Vec3(0)}}};
    Vec3 here{0};
    // Treats the ground as a first island that ends 1 short of the real one's rim. With that
    // island straight ahead at z = 20 and a radius of 3, this gives 16, so the take-off is at
    // 15.3, which is 1.7 before the rim.
    float radius = Islands().front().top.z - Islands().front().radius - 1;
    for (const Island& island : Islands()) {
        const Vec3 heading = Normalized(Flat(island.top - here));
        climb.points.push_back({.position = here + heading * (radius - 0.7f)});
        climb.points.push_back({.position = island.top - heading * (island.radius - 1), .travel = Travel::Jump});
        here = island.top;
        radius = island.radius;
    }
    // The climb ends where the summit stage begins, so the two join without a gap.
    climb.points.push_back({.position = here});
    route.stages = {climb, {.name = "1: Summit", .points = {{.position = here}, {.position = gate}}}};
}

void AddGuide(SceneObject& root, const SceneObject& eggStand) {
    SceneObject& guide = root.AddChild("Guide");
    // Starts hidden; LineTutorial holds the renderer.
    SceneObject& line = guide.AddChild("Line").SetActive(false);
    auto& ribbon = line.Add<LineRenderer>({.width = 0.95f,
                                           .color = 0xFF4FA0,
                                           .pattern = LinePattern::Arrows,
                                           .flat = true,
                                           .patternTiling = Vec2(0.85f)});
    line.Add<RunningArrows>();
    guide.Add<LineTutorial>({.lineRenderer = ribbon});

    const auto goal = [&guide](Vec3 floor) -> Ref<SceneObject> { return guide.AddChild("Goal", floor + kUp * 0.6f); };
    // Up the path and the first islands, whose coins pay for the first shoes.
    guide.Add<JumpEvolutionFirstTimeTutorial>({
        .mapPoints = {goal({0, 0, 16}), goal(Islands()[1].top), goal(Islands()[2].top + Islands()[2].Onward() * 2.0f)},
        .shoeTarget = goal(Spire::kShoeShop),
        .eggTarget = goal(eggStand.Position()),
    });
}

BuiltCourse LayOut(SceneObject& root) {
    BuiltCourse built{.root = root, .checkPointParent = root.AddChild("CheckPoints"), .route = root.Add<CourseRoute>()};
    root.Add<Environment>({.skyTop = 0x3AA0FF, .skyMiddle = 0x8FD8FF, .fog = 0xCFEEFF, .fogStart = 50, .fogEnd = 420});
    const SceneObject& eggStand = Spire::AddHub(root);
    Spire::AddClimb(root);
    Spire::AddStairs(root);
    Spire::AddScenery(root);
    // Comes after AddHub, because the guide copies the position of the egg stand into a goal of
    // its own.
    AddGuide(root, eggStand);

    const Island& summit = Islands().back();
    CheckPoint& hub = AddCheckPointOnPad(*built.checkPointParent, built.start, kHubPadRadius, 0);
    // Turns its flag aside, where it hides none of the stands.
    hub.ParentGroup()->SetLocalEuler({0, -60, 0});
    AddCheckPointOnPad(*built.checkPointParent, summit.top, summit.radius, 1);
    const Vec3 gate = summit.top + summit.Onward() * 3.0f;
    built.finish = AddFinishGate(root.AddChild("Finish", gate).SetLocalRotation(LookRotation(summit.Onward())));
    root.AddChild("WelcomeParty", gate).SetLocalRotation(LookRotation(summit.Onward())).Add<WelcomeParty>();
    // The route ends 1.5 beyond the gate, so that following it leads through the finish and not
    // just up to it.
    AddRoute(*built.route, gate + summit.Onward() * 1.5f);
    return built;
}

/// Every flight passes close under an island, where a camera that gave way would dive at the player. So it keeps its
/// distance, and what comes in between turns see-through.
void FreeCamera(Scene& scene, const BuiltCourse& /*course*/) {
    auto& camera = scene.Root().GetInChildren<FollowCamera>()->settings;
    camera.tilt = kCameraTilt;
    // Islands and the beanstalk are on kGround, so they no longer hold the camera back. The
    // CameraStop box that AddHub lays under the meadow is on this layer and still keeps it above
    // the ground.
    camera.obstacles = MaskOf(Layers::kCameraStop);
}

}  // namespace

MapDefinition Maps::JumpEvolution() {
    return {.scene = SceneType::JumpEvolution,
            .mode = GamePlayRoomMode::JumpEvolution,
            .extras = FreeCamera,
            .layOut = LayOut};
}
