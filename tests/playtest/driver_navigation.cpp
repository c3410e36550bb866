// How the driver gets about.
#include "engine/scene/scene.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "playtest/game_driver.h"

void GameDriver::Open(std::string_view map) {
    // TODO(art): go by taps, through Home and the loading scene.
    if (!Scenes::Load(map)) throw DriverError(fmt::format("there is no map {}", map));
    Wait(0.1);
}

void GameDriver::Place(Vec3 position) {
    const GameManager* session = GameManager::Instance();
    if (!session) throw DriverError("there is no player here");
    session->Player()->Object().SetPosition(position).SkipInterpolation();
    session->Player()->SetVerticalVelocity(0);
}
