/*
 * Turns the trigger contacts of the player's collider into effects on the player and on the
 * touched object. A contact goes first to the handlers on that object, then to certain of its
 * components, and last to a chain of tags in which at most one branch runs. Entering a shield box
 * or a platform sets something that leaving takes back, for platforms only after a delay. The
 * handle of that delay is shared, so that a new platform can cancel it.
 */
#include "player/life/hit_box_controller.h"

#include "course/forces/wind_fly_force.h"
#include "course/platforms/glass_break.h"
#include "course/platforms/moving_platform.h"
#include "engine/physics/collider.h"
#include "flow/session/check_point.h"
#include "flow/session/game_manager.h"
#include "flow/triggers/box_event_trigger.h"
#include "flow/triggers/player_trigger.h"
#include "framework/tag_const.h"
#include "player/body/model_manager.h"
#include "player/movement/locomotion.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"

namespace Test {

namespace {

constexpr std::string_view kJetpackOfferTag = "JetpackGUI";
/// Seconds for which a platform still carries a player who has left it, which bridges the gap to the next one.
constexpr float kPlatformHold = 0.5f;

void Kill(PlayerController& player) {
    GameManager::Instance()->Vibrate();
    player.Die();
}

}  // namespace

void HitBoxController::LoadModel() { _modelManager = settings.playerController->Model(); }

void HitBoxController::OnTriggerEnter(Collider& other) {
    PlayerController& player = *settings.playerController;
    SceneObject& touched = other.Object();
    touched.ForEach<IPlayerTriggerEnter>([&](auto& handler) { handler.OnPlayerEnter(player); });

    if (const auto* checkPoint = touched.Get<CheckPoint>()) GameManager::Instance()->SaveCheckPoint(checkPoint->Id());
    if (auto* glass = touched.Get<GlassBreak>()) glass->Break();
    if (auto* box = touched.Get<BoxEventTrigger>()) box->PlayEvent();

    if (touched.HasTag(kJetpackOfferTag) && !player.IsIn<OnJetPackState>()) {
        if (GuiManager* gui = GuiManager::Current()) gui->ShowJetpackGUI();
    } else if (touched.HasTag(TagConst::MOVING_PLATFORM)) {
        // A wait left over from the last platform would otherwise end during this ride and take
        // the player off the new one.
        _exitMoving.Stop();
        // An object that has the tag but lacks the component gets one here.
        player.SetMovingPlatForm(&touched.GetOrAdd<MovingPlatform>());
    } else if (touched.HasTag(TagConst::BOXSHIELD)) {
        player.SetBoxShield(true);
    }
}

void HitBoxController::OnTriggerStay(Collider& other) {
    PlayerController& player = *settings.playerController;
    const SceneObject& touched = other.Object();
    touched.ForEach<IPlayerTriggerStay>([&](auto& handler) { handler.OnPlayerStay(player); });

    if (touched.HasTag(TagConst::WIND)) {
        player.ChangeState(player.States().wind);
    } else if (touched.HasTag(TagConst::WIND_FORCE)) {
        const auto* force = touched.Get<WindFlyForce>();
        // Locomotion::FlyInWind adds gravity only while this timeout is above zero, so inside the
        // zone the lift stays steady. Leaving the zone sets the timeout again, and the lift begins
        // to fade.
        player.SetWindTimeoutDelta(0);
        player.SetVerticalVelocityFly(force ? force->VerticalVelocityFly() : player.WindFlyForce());
    } else if (touched.HasTag(TagConst::TRAP)) {
        // Stay comes repeatedly, so the check for a dead player keeps one trap from killing twice.
        // A shield of any of the three kinds holds off this trap, but not the teleporting one
        // below.
        if (!player.IsShield() && !player.IsShieldHit() && !player.TargetIsBoxShield() && !player.IsDie()) Kill(player);
    } else if (touched.HasTag(TagConst::TRAP_TELE) && !player.IsDie()) {
        // PlayerLife::DeathRoutine reads this after its wait, to offer the teleport back instead
        // of a revive.
        player.SetCanTeleport(true);
        Kill(player);
    }
}

void HitBoxController::OnTriggerExit(Collider& other) {
    if (!settings.playerController) return;
    PlayerController& player = *settings.playerController;
    const SceneObject& touched = other.Object();
    touched.ForEach<IPlayerTriggerExit>([&](auto& handler) { handler.OnPlayerExit(player); });

    if (auto* box = touched.Get<BoxEventTrigger>()) box->ExitTrgger();

    if (touched.HasTag(TagConst::WIND)) {
        player.ChangeState(player.States().ground);
    } else if (touched.HasTag(TagConst::WIND_FORCE)) {
        player.SetWindTimeoutDelta(player.WindTimeout());
    } else if (touched.HasTag(TagConst::MOVING_PLATFORM)) {
        // A player who stepped straight across already rides the next platform, and must not lose that one.
        const MovingPlatform* ridden = player.MovingPlatForm();
        if (ridden && &ridden->Object() != &touched) return;
        // Leaving again restarts the wait, so that no older one ends it early.
        _exitMoving.Stop();
        _exitMoving = StartRoutine(ExitMovingPlatform());
    } else if (touched.HasTag(TagConst::BOXSHIELD)) {
        player.SetBoxShield(false);
    }
}

Routine HitBoxController::ExitMovingPlatform() {
    co_await Seconds{kPlatformHold};
    settings.playerController->Mover().LeavePlatform();
}

}  // namespace Test
