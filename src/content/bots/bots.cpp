/*
 * Bakes one navmesh beside the course's whole route, lays each stage's trail over it, then turns
 * the trails into waypoints and adds the bots. A map with no route or no stages gets none of this.
 */
#include "content/bots/bots.h"

#include "bots/ai_bot_manager.h"
#include "bots/name_tag_spacer.h"
#include "content/bots/bot_template.h"
#include "content/bots/course_mesh.h"
#include "content/bots/waypoints.h"
#include "content/scenes/map_scene.h"
#include "data/session_info.h"
#include "framework/extensions/objects_sort.h"

namespace Bots {

void AddToMap(MapScene& map) {
    const BuiltCourse& course = map.course;
    if (!course.route || course.route->stages.empty()) return;

    SceneObject& navigation = map.scene.Add("Navigation");
    navigation.Add<NavmeshExtension>();
    auto& surface = navigation.Add<NavSurface>();
    surface.Bake(GeometryAlong(*course.route, *course.root));
    std::vector<Trail> trails;
    for (const StageRoute& stage : course.route->stages) trails.push_back(LayTrail(stage, surface));
    // LayTrail hangs its links under the surface's object, so they are connected only after the
    // last stage has added its own.
    surface.ConnectLinks();
    AddWaypoints(trails, surface.Mesh(), *course.checkPointParent);

    const bool asPets = map.map.mode == GamePlayRoomMode::JumpEvolution;
    SceneObject& bots = map.scene.Add("Bots");
    bots.Add<AIBotManager>({.aiPrefabs = BotTemplate(asPets)});
    bots.Add<NameTagSpacer>();
}

}  // namespace Bots
