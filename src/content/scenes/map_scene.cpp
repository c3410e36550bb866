/*
 * Assembles a map's scene in two stages. AddPlayCore makes the playable minimum and returns it as
 * a MapScene; BuildMapScene then passes that one object by reference through kFeatures, so that
 * later additions can use what earlier ones left in it. The order of both stages is the order of
 * waking and must be kept.
 */
#include "content/scenes/map_scene.h"

#include "content/bots/bots.h"
#include "content/courses/zones/zones.h"
#include "content/models/effects.h"
#include "content/scenes/player_rig.h"
#include "content/screens/developer_tools.h"
#include "content/screens/map_screens.h"
#include "content/sounds/sounds.h"
#include "course/visibility/camera_vitual_manager.h"
#include "course/visibility/object_manager.h"
#include "data/data_manager.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/graphics/follow_camera.h"
#include "flow/session/game_manager.h"
#include "flow/session/map.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"

namespace {

void AddMusic(MapScene& map) { Sounds::AddMusic(map.scene.Root(), ToString(map.map.scene)); }

void AddCheats(MapScene& map) { Screens::AddCheats(map.scene.Root()); }

void AddZoneHelpers(MapScene& map) {
    Zones::AddSkinDealer(*map.course.root);
    if (map.map.mode == GamePlayRoomMode::Default) Zones::AddJetpackSpawner(map.player.Object());
}

void AddVisibility(MapScene& map) {
    SceneObject& managers = map.scene.Add("Visibility");
    managers.Add<ObjectManager>({.distances = {.animatorCullDistance = 45}});
    managers.Add<CameraVitualManager>();
}

void AddModeExtras(MapScene& map) {
    // Extras are optional; a map without them skips the call.
    if (map.map.extras) map.map.extras(map.scene, map.course);
}

/// What every map has besides its core, in waking order.
constexpr void (*kFeatures[])(MapScene&) = {
    AddMusic, AddVisibility, Bots::AddToMap, Screens::AddMapScreens, AddZoneHelpers, AddModeExtras, AddCheats,
};

}  // namespace

MapScene AddPlayCore(Scene& scene, const MapDefinition& map, const std::function<BuiltCourse()>& buildCourse) {
    scene.Add("Data").Add<DataManager>();
    BuiltCourse course = buildCourse();

    // Added ahead of the player to keep its place in the waking order, although its GameManager
    // has to wait until AddPlayerRig has returned the player.
    SceneObject& sessionObject = scene.Add("Session");
    Test::PlayerController& player = AddPlayerRig(scene, course.start);
    auto& session = sessionObject.Add<GameManager>({
        .gamePlayRoomMode = map.mode,
        .player = player,
        .checkPointFx = Effects::Confetti(sessionObject),
        .maps = course.sections,
        .checkPointParent = course.checkPointParent,
    });
    // The course is moved only here, after its start, sections and checkpoint parent have been
    // read. `gui` stays empty for now.
    return {
        .scene = scene,
        .map = map,
        .course = std::move(course),
        .session = session,
        .player = player,
        .controls = Screens::AddControls(scene, player.Object().Require<Test::PlayerInputManager>(), map.mode),
        .followCamera = player.VirtualCamera().Get<FollowCamera>(),
    };
}

void BuildMapScene(Scene& scene, const MapDefinition& map) {
    MapScene built = AddPlayCore(scene, map, [&] { return BuildCourse(scene, map); });
    for (const auto addFeature : kFeatures) addFeature(built);
}

void RegisterMapScenes() {
    for (const MapDefinition& map : AllMaps()) {
        // Refers to the definition itself and not to the loop's variable, so the list behind
        // AllMaps has to outlive the registered scenes.
        Scenes::Register(ToString(map.scene), [&map](Scene& scene) { BuildMapScene(scene, map); });
    }
}
