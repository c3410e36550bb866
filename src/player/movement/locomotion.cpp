/*
 * Moves the character in fixed steps according to the input and the shared PlayerMotion.
 * JumpAndGravity uses up the jump input and sets the vertical velocity, which Walk then hands to
 * the controller together with the run and the platform's motion. Climb, FlyInWind and FlyJetpack
 * use vertical speeds of their own instead. Timers and flags in PlayerMotion link this code with
 * the contact probes, which decide what counts as ground or ladder.
 */
#include "player/movement/locomotion.h"

#include "course/platforms/moving_platform.h"
#include "engine/physics/character_controller.h"
#include "player/body/anim_state.h"
#include "player/body/run_effects.h"
#include "player/jump/jump_progress.h"
#include "player/player_camera.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"

namespace Test {

namespace {

// Movement and timers here advance by this much a call, so the methods must run once for each
// fixed step, not once a frame.
constexpr float kStep = Time::kFixedStep;
/// Metres per second; keeps a standing character pressed to the ground.
constexpr float kGroundedSink = -3;
constexpr float kHighJumpScale = 3;
// A shorter push becomes exactly zero, which also avoids normalizing a vector without length.
constexpr float kLadderPushEnds = 0.001f;
constexpr float kHighSpeedAnimationRate = 1.5f;
constexpr float kMaxSpeedAnimationRate = 2;

}  // namespace

const MovementTuning& Locomotion::Tuning() const { return _player.settings.movement; }
PlayerMotion& Locomotion::Motion() const { return _player.Motion(); }

// The take-off speed that just reaches the height: 2 metres under a gravity of -9 need the root of
// 36, which is 6. Gravity must be negative, or the root of a positive height is not a number.
void Locomotion::Hop(float height) { Motion().verticalVelocity = std::sqrt(height * -2 * Tuning().gravity); }

void Locomotion::LeavePlatform() {
    if (Motion().platform) Motion().platform->SetVelocity(Vec3(0));
    Motion().platform = nullptr;
}

void Locomotion::JumpAndGravity() {
    PlayerMotion& motion = Motion();
    // The jump comes before gravity, so its speed already counts in this step.
    const bool jumped = TryJump();
    if (motion.isGrounded) {
        motion.fallTimeoutDelta = Tuning().fallTimeout;
        // A fall that arrives at -12 is held at -3, while the upward speed of a jump passes
        // unchanged.
        motion.verticalVelocity = std::max(motion.verticalVelocity, kGroundedSink);
        // A jump or a spring lifts the feet off the ground. The ground is felt for once a frame, so without this the
        // further steps of a long frame would rise without gravity.
        if (motion.verticalVelocity > 0) motion.isGrounded = false;
        return;
    }
    if (motion.fallTimeoutDelta >= 0) motion.fallTimeoutDelta -= kStep;
    if (motion.airJumpCooldown > 0) motion.airJumpCooldown -= kStep;
    // A press that could not become a jump in the air is dropped, or it would fire by itself on
    // landing.
    if (!jumped && !_player.IsIn<OnLadderState>()) _player.PlayerInput().jump = false;
    if (motion.verticalVelocity < Tuning().terminalVelocity) motion.verticalVelocity += Tuning().gravity * kStep;
}

bool Locomotion::TryJump() {
    if (!_player.PlayerInput().jump || Motion().jumpBreak) return false;
    if (_player.IsIn<OnLadderState>()) {
        JumpOffLadder();
    } else if (!TryJumpUp()) {
        return false;
    }
    _player.Anim()->SetState(PlayerAnimState::Jump, true);
    _player.RunFx().StopAll();
    _player.PlayerInput().jump = false;
    return true;
}

void Locomotion::JumpOffLadder() {
    PlayerMotion& motion = Motion();
    LeavePlatform();
    motion.isLadder = false;
    // Keeps CheckLadder from catching the same ladder while the character is still in front of it.
    motion.ladderGrabCooldown = Tuning().ladderGrabCooldownTime;
    // The climber faces the ladder, so the push goes the opposite way, with the height taken out.
    motion.ladderKnockVelocity =
        -Normalized(Flat(_player.ModelParentObject().Forward())) * Tuning().ladderJumpKnockback;
    motion.timeFallDelta = 0;
    _player.ChangeState(_player.States().ground);
    Hop(Tuning().jumpHeightLadder);
    motion.canJump = false;
}

bool Locomotion::TryJumpUp() {
    PlayerMotion& motion = Motion();
    JumpProgress& jumps = _player.Jumps();
    const bool evolving = PlayerController::IsJumpEvolutionRoomMode();

    bool fromGround = motion.canJump;
    bool inAir = false;
    if (evolving) {
        if (jumps.Remaining() <= 0) return false;
        // In this mode canJump alone is not enough: the feet must be on the ground or have left it
        // within the fall timeout. Later the jump counts as one in the air, which needs the
        // cooldown to be over. Outside the mode canJump decides alone.
        fromGround = motion.canJump && (motion.isGrounded || motion.fallTimeoutDelta >= 0);
        inAir = !motion.isGrounded && !motion.isLadder && motion.airJumpCooldown <= 0;
    }
    if (!fromGround && !inAir) return false;

    // Must come before the hop takes effect, since RidePlatform would replace the new upward speed
    // on a level or rising platform.
    LeavePlatform();
    if (fromGround) motion.canJump = false;
    // SpendJump uses up a jump and earns power, so it may be called only once the jump is certain.
    Hop(evolving ? jumps.SpendJump(BaseJumpHeight()) : BaseJumpHeight());
    // Set after jumps from the ground too, so that a quick second press does not spend an air jump
    // at once.
    motion.airJumpCooldown = _player.AirJumpMinInterval();
    return true;
}

float Locomotion::BaseJumpHeight() const {
    if (Motion().isSuperHighJump) return Tuning().jumpHeight * Tuning().superHightJumpScale;
    return Tuning().jumpHeight * (Motion().isHighJump ? kHighJumpScale : 1);
}

// Compares squares, so the smallest stick length that counts is 0.00001.
bool Locomotion::HasMoveInput() const { return LengthSquared(_player.PlayerInput().move) >= 1e-10f; }

float Locomotion::SpeedScale() const {
    // Both scales multiply: 1.5 and 2 together give 3.
    return (_player.PlayerInput().highSpeed ? Tuning().highSpeedScale : 1) *
           (Motion().isMaxSpeed ? Tuning().maxSpeedScale : 1);
}

Vec3 Locomotion::Steer() {
    if (!HasMoveInput()) return Vec3(0);
    const Vec2 move = _player.PlayerInput().move;
    // With x first, up on the stick is 0 degrees and right is 90. Right under a camera yaw of 300
    // gives 390, which wraps to 30.
    const float heading = Repeat(glm::degrees(std::atan2(move.x, move.y)) + _player.View().MainCameraYaw(), 360);

    SceneObject& model = _player.ModelParentObject();
    // The damping feeds this value back into itself, so one broken number would spoil every later
    // turn.
    if (!std::isfinite(_rotationVelocity)) _rotationVelocity = 0;
    const float yaw = SmoothDampAngle(EulerAngles(model.Rotation()).y, heading, _rotationVelocity,
                                      Tuning().rotationSmoothTime, kStep);
    if (std::isfinite(yaw)) model.SetRotation(Euler(0, yaw, 0));
    // The run follows the wanted heading at once, while the model only turns towards it.
    return Euler(0, heading, 0) * kForward;
}

Vec3 Locomotion::RidePlatform() {
    PlayerMotion& motion = Motion();
    if (!motion.platform) return Vec3(0);
    const Vec3 velocity = motion.platform->Velocity();
    // A rising platform lifts the character by its own velocity, so any other vertical speed would
    // be added twice. On a level one the sink keeps the feet down, and on a descending one the
    // speed stays as it was.
    if (velocity.y > 0) motion.verticalVelocity = 0;
    if (velocity.y == 0) motion.verticalVelocity = kGroundedSink;
    return velocity;
}

void Locomotion::MoveWithLadderPush(Vec3 velocity) {
    Vec3& push = Motion().ladderKnockVelocity;
    _player.Controller().Move((velocity + push) * kStep);
    // With a decay of 10 and a step of 0.02 seconds, a push of 4 becomes 3.8.
    const float left = MoveTowards(glm::length(push), 0, Tuning().ladderKnockDecay * kStep);
    push = left > kLadderPushEnds ? Normalized(push) * left : Vec3(0);
}

void Locomotion::Walk() {
    _player.RunFx().ShowSprint(_player.PlayerInput().highSpeed || Motion().isMaxSpeed);
    const Vec3 run = Steer() * Tuning().moveSpeed * SpeedScale();
    // RidePlatform may change the vertical velocity, so it must run before the next line reads it.
    const Vec3 carried = RidePlatform();
    MoveWithLadderPush(run + kUp * Motion().verticalVelocity + carried);
    AnimateWalk();
}

void Locomotion::AnimateWalk() {
    const PlayerMotion& motion = Motion();
    const bool standing = motion.isGrounded && motion.canJump;
    // Until the fall timeout has run out the last animation goes on, so small steps do not make it
    // flicker.
    if (!standing && motion.fallTimeoutDelta >= 0) return;

    const bool running = standing && HasMoveInput();
    float rate = 1;
    if (running && _player.PlayerInput().highSpeed) rate = kHighSpeedAnimationRate;
    // Comes second so that it wins when both speeds are on: the rate is then 2, not 3.
    if (running && motion.isMaxSpeed) rate = kMaxSpeedAnimationRate;

    AnimState& anim = *_player.Anim();
    anim.SetSpeed(rate);
    anim.SetState(running ? PlayerAnimState::Run : standing ? PlayerAnimState::Idle : PlayerAnimState::Jump);
    _player.RunFx().ShowRun(running);
}

void Locomotion::Climb() {
    PlayerMotion& motion = Motion();
    const PlayerInputManager& input = _player.PlayerInput();
    const float angle = HasMoveInput() ? std::atan2(input.move.y, input.move.x) : 0;
    // Up gives 1, down -1 and no input 0, so the slant of the stick does not change the climbing
    // speed.
    const float direction = glm::sign(angle);

    AnimState& anim = *_player.Anim();
    anim.SetState(PlayerAnimState::Lader);
    // At a direction of 0 the rate is 0 too, and the climber freezes in the pose.
    anim.SetSpeed(std::abs(direction) * (input.highSpeed ? kHighSpeedAnimationRate : 1));
    _player.RunFx().ShowRun(false);
    _player.RunFx().ShowSprint(input.highSpeed);

    MoveWithLadderPush(kUp * direction * Tuning().ladderSpeed * (input.highSpeed ? Tuning().highSpeedScale : 1));

    const bool overTheTop = !motion.isLadder;
    const bool isDownOnTheGround = direction < 0 && motion.isGrounded;
    if (!overTheTop && !isDownOnTheGround) return;
    motion.timeFallDelta = 0;
    _player.ChangeState(_player.States().ground);
    // The hop carries the character over the edge; one who climbed down already stands on the
    // ground.
    if (overTheTop) Hop(Tuning().jumpHeightLadder);
}

void Locomotion::FlyInWind() {
    PlayerMotion& motion = Motion();
    _player.RunFx().StopAll();
    _player.Controller().Move((Steer() * Tuning().moveSpeed + kUp * motion.verticalVelocityFly) * kStep);
    // Gravity is added after the move, so it first shows in the next step.
    if (motion.windTimeoutDelta > 0) motion.verticalVelocityFly += Tuning().gravityFly * kStep;
}

void Locomotion::FlyJetpack() {
    if (!HasMoveInput()) {
        SceneObject& model = _player.ModelParentObject();
        const Vec3 angles = EulerAngles(model.Rotation());
        // Levels the pitch but keeps the heading. With input, Steer sets a level rotation itself.
        model.SetRotation(Euler(0, angles.y, angles.z));
    }
    // An input of 0 hovers, as no gravity is added here.
    const float climb = Tuning().speedFlyJetPack * static_cast<float>(_player.PlayerInput().jetpack);
    _player.Controller().Move((Steer() * Tuning().speedMoveJetPack * SpeedScale() + kUp * climb) * kStep);
}

}  // namespace Test
