/*
 * Feels for ground, ceiling, ladders and slides with spheres and rays placed relative to the feet,
 * and writes what it finds into the shared PlayerMotion, which Locomotion reads. Ladder and slide
 * checks also change the player's state. CheckGround should run before CheckHead and WatchFall,
 * which rely on its isGrounded, and CheckSlide gives way to the isLadder that CheckLadder sets.
 */
#include "player/movement/contact_probes.h"

#include "engine/graphics/effects/particle_effect.h"
#include "engine/physics/physics.h"
#include "framework/tag_const.h"
#include "player/jump/jump_progress.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"
#include "ui/gui_manager.h"

namespace Test {

namespace {

// Vertical velocities, in metres per second.
constexpr float kLandingEffectBelow = -2;
constexpr float kAtRestUpTo = 0.01f;
constexpr float kAfterHeadBump = -2;
constexpr float kFallingFrom = -3;

}  // namespace

Vec3 ContactProbes::AboveFeet(float height) const { return _player.Object().Position() + kUp * height; }

void ContactProbes::CheckGround() {
    const ProbeTuning& tuning = _player.settings.probes;
    PlayerMotion& motion = _player.Motion();
    // The minus sign puts the sphere's centre below the feet for a positive offset.
    motion.isGrounded = Physics::CheckSphere(AboveFeet(-tuning.groundedOffset), tuning.groundedRadius,
                                             tuning.groundLayers, Triggers::Ignore);
    if (!motion.isGrounded) return;

    // Locomotion holds a standing character at -3, which is below this limit, so speed alone would
    // replay the landing every frame. canJump prevents that, and must therefore be read before it
    // is set further down.
    if (!motion.canJump && motion.verticalVelocity < kLandingEffectBelow) {
        if (_player.settings.landingFx) _player.settings.landingFx->Play();
        _player.onLanded.Raise();
    }
    // Right after take-off the sphere can still touch the ground. The upward speed then keeps the
    // jump from being given back.
    if (motion.verticalVelocity <= kAtRestUpTo) {
        motion.canJump = true;
        _player.Jumps().Refill();
    }
}

void ContactProbes::CheckHead() {
    const ProbeTuning& tuning = _player.settings.probes;
    PlayerMotion& motion = _player.Motion();
    motion.isTopHead = Physics::CheckSphere(AboveFeet(tuning.topHeadOffset), tuning.topHeadRadius, tuning.topHeadLayers,
                                            Triggers::Ignore);
    // Without this the character would hang under the ceiling until gravity had used up the rest
    // of the jump.
    if (motion.isTopHead && !motion.isGrounded) motion.verticalVelocity = kAfterHeadBump;
}

void ContactProbes::CheckLadder() {
    const ProbeTuning& tuning = _player.settings.probes;
    PlayerMotion& motion = _player.Motion();
    // After a jump off a ladder the ray would still hit it, and the character would be caught
    // again at once.
    if (motion.ladderGrabCooldown > 0) {
        motion.ladderGrabCooldown -= Time::Delta();
        return;
    }

    SceneObject& model = _player.ModelParentObject();
    const auto hit =
        Physics::CastRay(AboveFeet(tuning.ladderOffset), model.Forward(), tuning.ladderDistance, tuning.ladderLayers);
    if (!hit) {
        // For a climbing character this means the top is passed: Climb sees the cleared flag and
        // hops off.
        motion.isLadder = false;
        return;
    }
    if (!hit->collider->Object().HasTag(TagConst::LADDERS)) return;
    if (motion.isLadder && _player.IsIn<OnLadderState>()) return;

    motion.canJump = true;
    motion.isLadder = true;
    const Vec2 move = _player.PlayerInput().move;
    // Only a positive stick angle grabs the ladder: (0, 1) gives about 1.57 and does, while (0,
    // -1) gives about -1.57 and does not.
    if (std::atan2(move.y, move.x) <= 0) return;
    motion.ladderKnockVelocity = Vec3(0);
    // The normal points out of the ladder, so its opposite turns the model to face the rungs.
    model.SetRotation(LookRotation(-hit->normal));
    _player.ChangeState(_player.States().ladder);
}

bool ContactProbes::FacesLadder() const {
    const ProbeTuning& tuning = _player.settings.probes;
    const auto hit = Physics::CastRay(AboveFeet(tuning.ladderOffset), _player.ModelParentObject().Forward(),
                                      tuning.ladderDistance, tuning.ladderLayers);
    return hit && hit->collider->Object().HasTag(TagConst::LADDERS);
}

void ContactProbes::CheckSlide() {
    if (_player.Motion().isLadder) return;
    const ProbeTuning& tuning = _player.settings.probes;
    PlayerStates& states = _player.States();
    const auto hit = Physics::CastRay(AboveFeet(tuning.slideOffset), -kUp, tuning.slideDistance, tuning.slideLayers);
    if (!hit) {
        _player.ChangeState(states.ground);
    } else if (hit->collider->Object().HasTag(TagConst::SLIDE)) {
        // The state needs its slide before it is entered. A hit on an object without the tag
        // leaves the present state running.
        states.slide.SetSlide(hit->collider->Object());
        _player.ChangeState(states.slide);
    }
}

float ContactProbes::HeightAboveSlope() const {
    const ProbeTuning& tuning = _player.settings.probes;
    const auto hit = Physics::CastRay(AboveFeet(tuning.slideOffset), -kUp, tuning.slideDistance, tuning.slideLayers);
    // The ray starts above the feet by the offset, which is taken off again: a distance of 0.7
    // with an offset of 0.5 leaves 0.2.
    return hit ? std::max(hit->distance - tuning.slideOffset, 0.0f) : 0;
}

void ContactProbes::WatchFall() {
    PlayerMotion& motion = _player.Motion();
    if (motion.isGrounded) {
        motion.timeFallDelta = 0;
        // The exchange clears the flag, so one long fall brings up one offer, on landing.
        if (!std::exchange(motion.canShowCheckPointBack, false)) return;
        if (GuiManager* gui = GuiManager::Current()) gui->ShowCpBackGUI();
        return;
    }
    // A slower stretch pauses the timer but does not reset it; only the ground does that here.
    if (PlayerController::IsJumpEvolutionRoomMode() || motion.verticalVelocity > kFallingFrom) return;

    const MovementTuning& tuning = _player.settings.movement;
    motion.timeFallDelta += Time::Delta();
    if (motion.timeFallDelta >= tuning.timeFallToShowJetpackGUI) {
        if (GuiManager* gui = GuiManager::Current()) gui->ShowJetpackGUI();
    }
    if (motion.timeFallDelta >= tuning.timeFallToShowCPBack) motion.canShowCheckPointBack = true;
}

}  // namespace Test
