#pragma once

#include "content/courses/map_definition.h"
#include "content/screens/controls.h"

class FollowCamera;
class GameManager;
class GuiManager;
namespace Test {
class PlayerController;
}

/// A map's scene while it is being built: what every later addition is wired to. Nothing in it is awake yet.
struct MapScene {
    Scene& scene;
    const MapDefinition& map;
    BuiltCourse course;
    GameManager& session;
    Test::PlayerController& player;
    Screens::Controls controls;
    Ref<FollowCamera> followCamera;
    Ref<GuiManager> gui;  ///< Set once the screens are there.
};

/// The least that can be played: the data, the course that `buildCourse` makes, the session, the player and the
/// controls, in the order in which they must wake.
MapScene AddPlayCore(Scene& scene, const MapDefinition& map, const std::function<BuiltCourse()>& buildCourse);

/// The whole map.
void BuildMapScene(Scene& scene, const MapDefinition& map);

/// Registers a scene for each map, under the name of its SceneType.
void RegisterMapScenes();
