#pragma once

#include "content/scenes/map_scene.h"
#include "data/session_info.h"
#include "engine/physics/collider.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"
#include "playtest/scripted_ad_network.h"
#include "support/game_test.h"

/// The real player, session, controls and services on a bare course: a wide floor whose top is at height 0, with
/// checkpoints along +z that each show a section of their own. Adverts are watched at once. Without screens a death
/// ends in a respawn.
class PlayerTest : public GameTest {
protected:
    static constexpr int kCheckPoints = 6;
    static constexpr float kCheckPointSpacing = 100;

    struct Setup {
        GamePlayRoomMode mode = GamePlayRoomMode::Default;
        double frameSeconds = 1.0 / 60;
        std::string server;
        std::function<void()> prepare;         ///< Before the first frame of each launch: store saved values here.
        std::function<void(MapScene&)> build;  ///< Adds to the scene while it is still asleep.
    };

    /// Ends with the player standing on its checkpoint.
    void Start() { Start(Setup{}); }
    void Start(const Setup& setup);
    /// Quits, launches on the same save and enters the course again.
    void Relaunch();

    static GameManager& Session() { return *GameManager::Instance(); }
    static ::Test::PlayerController& Player() { return *Session().Player(); }
    static ::Test::PlayerInputManager& Controls() { return Player().PlayerInput(); }
    static Vec3 Position() { return Player().Object().Position(); }
    static ScriptedAdNetwork& Ads() { return static_cast<ScriptedAdNetwork&>(*Engine::Current().BackEnd<AdNetwork>()); }

    /// Boxes, placed by their centres.
    static SceneObject& AddSolid(Vec3 center, Vec3 size, std::string_view tag = {});
    static SceneObject& AddTrigger(Vec3 center, Vec3 size, std::string_view tag = {});

    /// Taps the jump key.
    void Jump();
    /// Runs until the player stops rising, and gives the height reached.
    float RunToApex();
    void RunUntilLanded();

private:
    void EnterCourse();
};
