/*
 * Poses a runner by formula: each motion is a plain function that takes a phase from 0 to 1 and
 * writes turns, moves and scales into the bones of a Pose. Small helpers place the arms, legs,
 * ears and trailing parts, so a motion is mostly a few curves that drive them. TwoLeggedSet
 * gathers the motions into named states with lengths and sound events, and FourLeggedSet wraps the
 * same functions and damps what they wrote. RunnerAnimations hands out one of these two finished
 * sets, which figures share.
 */
#include "content/models/runner/runner_animations.h"

#include "content/models/motion.h"
#include "engine/graphics/model/model_builder.h"
#include "engine/scene/engine.h"

namespace Models {
namespace {

// clang-format off
enum Bone { kRoot, kCenter, kHips, kSpine, kHead, kEyes, kLeftEar, kRightEar, kSpinner,
            kLeftArm, kRightArm, kLeftLeg, kRightLeg, kScarf, kScarfTip, kTail };
// Parallel to Bone: the enum indexes the pose, and the set gets these names in the same order, so
// a new bone goes into both lists at the same place. If "ScarfTip" and "Tail" changed places here,
// kScarfTip would move the tail.
constexpr const char* kBoneNames[] = {"Root", "Center", "Hips", "Spine", "Head", "Eyes", "LeftEar", "RightEar", "Spinner",
                                      "LeftArm", "RightArm", "LeftLeg", "RightLeg", "Scarf", "ScarfTip", "Tail"};
// clang-format on

constexpr float kLeft = -1;
constexpr float kRightSide = 1;
// Height of a closed eye as a share of the open one; above zero, so that a thin line remains.
constexpr float kShut = 0.12f;

// Limbs are posed alike on both sides: degrees forwards, and degrees away from the body.
void Arm(Pose pose, float side, float forward, float out) {
    // Pose comes by value, yet the writes must reach the caller, so it is a handle to the bones
    // and not the bones themselves. `side` is -1 or 1 and mirrors the sideways angle: an `out` of
    // 33 gives z = -33 on the left and 33 on the right.
    pose[side < 0 ? kLeftArm : kRightArm].turn = {-forward, 0, side * out};
}
void Leg(Pose pose, float side, float forward, float out, float lift = 0) {
    // Assigns the whole bone, so a move written to a leg beforehand is lost; a raised foot has to
    // come in as `lift`.
    pose[side < 0 ? kLeftLeg : kRightLeg] = {.move = {0, lift, 0}, .turn = {-forward, side * 8, side * out}};
}
void Ears(Pose pose, float back, float out) {
    // The right ear leans 1.2 times as far out, so the pair is no plain mirror image: an `out` of
    // 14 gives z = 14 and z = -16.8.
    pose[kLeftEar].turn = {-back, 0, out};
    pose[kRightEar].turn = {-back, 0, -out * 1.2f};
}

/// What trails in the air: `lift` is 0 hanging and 1 streaming, `flutter` a phase that goes round once a flap.
void Trail(Pose pose, float lift, float flutter) {
    // The 0.25 leaves some flutter in a hanging scarf: at lift 0 it swings by 2.75 degrees around
    // -62, at lift 1 by 13.75 around 8. Lifts above 1 carry on along the same line, as in Fly with
    // 1.3.
    const float gust = 0.25f + lift;
    pose[kScarf].turn = {-62 + 70 * lift + 11 * gust * Swing(flutter), 38 - 16 * lift, 0};
    // A quarter of a flap out of step with the scarf, so the cloth ripples instead of swinging as
    // one stiff piece.
    pose[kScarfTip].turn = {24 * gust * Swing(flutter, 1, 0.25f), 0, 0};
    pose[kTail].turn = {14 * lift, 18 * Swing(flutter), 0};
}

// In a looping clip phase 1 must look like phase 0, so the swings run whole numbers of cycles and
// the spinner makes whole turns, here three. The other looping motions keep to this too.
void Idle(Pose pose, float phase) {
    const float breath = Swing(phase, 4);
    // The two windows do not overlap: the glance goes to one side, returns to 0, then goes to the
    // other, with 26 degrees in the head and 6 in the spine.
    const float glance = Hump(phase, 0.3f, 0.52f) - Hump(phase, 0.55f, 0.8f);
    pose[kRoot].scale = Stretch(0.018f * breath);
    pose[kSpine].turn = {0, 6 * glance, 1.5f * Swing(phase, 2)};
    pose[kHead].turn = {-3 + 1.5f * Swing(phase, 4, 0.15f), 26 * glance, 4 * glance};
    // Two blinks a loop, each 0.03 of 7 seconds, or 0.21 s. As the windows lie apart, their sum
    // peaks at 1 and the height bottoms out at 1 - 0.88 = 0.12; overlapping ones would push it
    // lower.
    pose[kEyes].scale.y = 1 - (1 - kShut) * (Hump(phase, 0.2f, 0.23f) + Hump(phase, 0.84f, 0.87f));
    pose[kSpinner].turn.y = 360 * 3 * phase;
    for (float side : kSides) {
        Arm(pose, side, 0, 33 + 4 * Swing(phase, 4, 0.1f));
        Leg(pose, side, 0, 0);
    }
    Ears(pose, 6 + 3 * Swing(phase, 4, 0.25f), 14);
    // A twitch on top of the pose. It has to follow Ears, which overwrites the whole turn.
    pose[kRightEar].turn.z -= 22 * Hump(phase, 0.9f, 0.95f);
    Trail(pose, 0.1f, phase * 4);
}

/// A foot lands at phases 0 and 0.5.
void Run(Pose pose, float phase) {
    const float stride = Swing(phase, 1, -0.15f);
    // The absolute value makes two hops out of one swing, one for each step, with the body lowest
    // where a foot lands. The stretch runs from -0.05 there to 0.04 at the top.
    const float hop = std::abs(Swing(phase));
    pose[kRoot].move.y = 0.11f * hop;
    pose[kRoot].scale = Stretch(0.09f * hop - 0.05f);
    pose[kHips].turn = {9, -9 * stride, 3 * stride};
    pose[kSpine].turn = {3, 19 * stride, 0};
    pose[kHead].turn = {-9 + 3 * Swing(phase, 2, 0.2f), -8 * stride, -5 * Swing(phase)};
    pose[kSpinner].turn.y = 720 * phase;
    for (float side : kSides) {
        // Opposite signs on the two sides make the legs alternate. Only the leg that is swung back
        // gets lifted, and each arm swings against the leg on its own side.
        const float forward = side * stride;
        Leg(pose, side, 58 * forward, 5, 0.07f * std::max(-forward, 0.0f));
        Arm(pose, side, -62 * forward + 8, 42);
    }
    Ears(pose, 26 + 15 * Swing(phase, 2, 0.35f), 16);
    Trail(pose, 0.9f, phase * 2);
}

/// What all jumps share: the stretch of the take-off, and ears that lag on the way up and float on the way down.
void Airborne(Pose pose, float phase) {
    // The window opens before phase 0, so the stretch is already under way in the first frame. The
    // four jumps write none of the bones set here; one that wanted its own ears or trail would
    // have to set them after this call.
    pose[kRoot].scale = Stretch(0.2f * Hump(phase, -0.08f, 0.36f));
    pose[kSpinner].turn.y = 1080 * phase;
    // From phase 0.3 to 0.8 the ears go from 42 back and 34 out to -4 and 18, and the trail's lift
    // from 0.3 to 1.4.
    const float falling = Ramp(phase, 0.3f, 0.8f);
    Ears(pose, 42 - 46 * falling, 34 - 16 * falling);
    Trail(pose, 0.3f + 1.1f * falling, phase * 3);
}

void StarJump(Pose pose, float phase) {
    Airborne(pose, phase);
    // Fully open by 0.35, held, then partly closed to 0.6 for the landing: the arms rise from 55
    // to 117 degrees and end at 92.2.
    const float spread = Ramp(phase, 0, 0.35f) - 0.4f * Ramp(phase, 0.65f, 1);
    pose[kHead].turn.x = -10 * spread;
    for (float side : kSides) {
        Arm(pose, side, 0, 55 + 62 * spread);
        Leg(pose, side, side < 0 ? 15 * spread : -30 * spread, 42 * spread);
    }
}

void StrideJump(Pose pose, float phase) {
    Airborne(pose, phase);
    const float split = Ramp(phase, 0, 0.25f) - 0.55f * Ramp(phase, 0.6f, 1);
    pose[kCenter].turn = {10 * split, -18 * split, 8 * split};
    pose[kHead].turn = {-14 * split, 14 * split, 0};
    Arm(pose, kRightSide, 20 * split, 60 + 62 * split);
    Arm(pose, kLeft, -65 * split, 55);
    Leg(pose, kLeft, 75 * split, 8, 0.05f * split);
    Leg(pose, kRightSide, -70 * split, 8);
}

void FlipJump(Pose pose, float phase) {
    Airborne(pose, phase);
    const float tuck = Hump(phase, 0.05f, 0.85f);
    // One full turn, done by 0.85, so the figure is upright again for the landing. It turns about
    // kCenter, because a turn of kRoot would swing the body around a point on the ground.
    pose[kCenter].turn.x = 360 * Ramp(phase, 0.08f, 0.85f);
    pose[kSpine].turn.x = 18 * tuck;
    for (float side : kSides) {
        Arm(pose, side, 60 * tuck, 95 - 65 * tuck);
        Leg(pose, side, 80 * tuck, 14, 0.08f * tuck);
    }
}

void TwirlJump(Pose pose, float phase) {
    Airborne(pose, phase);
    const float twirl = Hump(phase, 0, 0.9f);
    pose[kCenter].turn = {0, 360 * Ramp(phase, 0.05f, 0.85f), 9 * twirl};
    for (float side : kSides) Arm(pose, side, 0, 80 + 22 * twirl);
    Leg(pose, kLeft, 0, 6);
    Leg(pose, kRightSide, -55 * twirl, 12 + 24 * twirl, 0.06f * twirl);
}

void Jetpack(Pose pose, float phase) {
    pose[kRoot].move.y = 0.05f * Swing(phase);
    pose[kCenter].turn = {17 + 2 * Swing(phase, 1, 0.25f), 0, 3 * Swing(phase)};
    pose[kHead].turn.x = -16;
    pose[kSpinner].turn.y = 1800 * phase;
    for (float side : kSides) {
        Arm(pose, side, -28, 58 + 5 * Swing(phase, 2));
        Leg(pose, side, -24 + 13 * side * Swing(phase, 2), 9);
    }
    Ears(pose, 38 + 6 * Swing(phase, 6), 14);
    Trail(pose, 1, phase * 6);
}

void Climb(Pose pose, float phase) {
    const float reach = Swing(phase);
    // Leans away, or the big head would poke through the rungs.
    pose[kRoot].move = {0.04f * reach, 0, -0.08f};
    pose[kHips].turn = {-5, 0, 6 * reach};
    pose[kHead].turn = {-17, 8 * reach, -6 * reach};
    for (float side : kSides) {
        // At reach 1 the right arm is up at 155 and the left down at 55, while the left leg is
        // drawn up to 72 and the right is at 12, so opposite hand and foot climb together.
        Arm(pose, side, 105 + 50 * side * reach, 56);
        Leg(pose, side, 42 - 30 * side * reach, 12, 0.06f - 0.07f * side * reach);
    }
    Ears(pose, 12 + 6 * Swing(phase, 2), 16);
    Trail(pose, 0.15f, phase);
}

void Attack(Pose pose, float phase) {
    const float windUp = Hump(phase, 0, 0.4f);
    // Starts at 0.28, before the wind-up ends at 0.4, so one flows into the other. Both are 0 at
    // phases 0 and 1, which lets the clip repeat without a jump.
    const float strike = Ramp(phase, 0.28f, 0.42f) - Ramp(phase, 0.6f, 1);
    pose[kRoot].move.z = 0.25f * strike - 0.08f * windUp;
    pose[kRoot].scale = Stretch(-0.08f * windUp);
    pose[kSpine].turn = {14 * strike, 35 * windUp - 38 * strike, 0};
    pose[kHead].turn = {-8 * strike, 30 * strike - 25 * windUp, 0};
    Arm(pose, kRightSide, 100 * strike - 60 * windUp, 30);
    Arm(pose, kLeft, 45 * windUp - 50 * strike, 40);
    Leg(pose, kLeft, 28 * strike, 10);
    Leg(pose, kRightSide, -32 * strike, 10);
    Ears(pose, 30 * strike, 16);
    Trail(pose, strike, phase);
}

/// Knocked into the air, and down flat on the back.
void Dead(Pose pose, float phase) {
    const float down = Ramp(phase, 0.05f, 0.55f);
    // The kicking dies away by 0.9, so this clip, which does not loop, ends in a still pose; the
    // fixed flutter given to Trail serves the same end.
    const float flail = Swing(phase, 4) * (1 - Ramp(phase, 0.5f, 0.9f));
    // A big bump for the knock and a small one for the bounce. `down` reaches 1 at 0.55, just as
    // the first bump ends, so the body is flat when it lands.
    pose[kRoot].move.y = 0.9f * Hump(phase, 0, 0.55f) + 0.16f * Hump(phase, 0.55f, 0.8f);
    pose[kCenter] = {.move = {0, -0.44f * down, 0}, .turn = {-80 * down, 200 * down, 0}};
    pose[kHead].turn.y = 20 * Ramp(phase, 0.7f, 1);
    pose[kEyes].scale = {1.1f, kShut, 1};
    for (float side : kSides) {
        Arm(pose, side, 25 * flail * side, 100);
        Leg(pose, side, 22 - 30 * flail * side, 28);
    }
    Ears(pose, 24 * down, 50 * down);
    Trail(pose, 0, 0);
}

/// Spread out on an updraught.
void Fly(Pose pose, float phase) {
    pose[kRoot].move.y = 0.07f * Swing(phase);
    pose[kCenter].turn = {48, 0, 9 * Swing(phase)};
    pose[kHead].turn = {-34, 0, -5 * Swing(phase)};
    pose[kSpinner].turn.y = 1800 * phase;
    for (float side : kSides) {
        Arm(pose, side, -12, 96 + 16 * Swing(phase, 3));
        Leg(pose, side, -22 + 16 * side * Swing(phase, 3), 32);
    }
    Ears(pose, 12 + 10 * Swing(phase, 6), 26);
    Trail(pose, 1.3f, phase * 6);
}

/// On the seat of the trousers, hands in the air.
void Slide(Pose pose, float phase) {
    pose[kRoot].move.y = -0.17f + 0.012f * Swing(phase, 6);
    pose[kHips].turn = {-17, 0, 7 * Swing(phase)};
    pose[kHead].turn = {8, 0, -5 * Swing(phase)};
    pose[kSpinner].turn.y = 1440 * phase;
    for (float side : kSides) {
        Arm(pose, side, 10, 112 + 12 * side * Swing(phase, 2));
        Leg(pose, side, 72 + 6 * side * Swing(phase, 2), 18);
    }
    Ears(pose, 46 + 8 * Swing(phase, 5), 18);
    Trail(pose, 1.2f, phase * 5);
}

void Wave(Pose pose, float phase) {
    pose[kRoot].scale = Stretch(0.02f * Swing(phase, 2));
    pose[kSpine].turn.z = 3 + 2 * Swing(phase);
    pose[kHead].turn = {-3, 0, 5 + 3 * Swing(phase)};
    pose[kSpinner].turn.y = 720 * phase;
    Arm(pose, kRightSide, 18, 112 + 16 * Swing(phase, 3));
    Arm(pose, kLeft, 0, 35);
    for (float side : kSides) Leg(pose, side, 0, 0);
    Ears(pose, 6, 15 + 4 * Swing(phase, 2));
    Trail(pose, 0.3f, phase * 2);
}

void Cheer(Pose pose, float phase) {
    // The first fifth of the loop is the crouch before the hop. Both curves are back at 0 at the
    // end.
    const float hop = Hump(phase, 0.2f, 1);
    pose[kRoot].move.y = 0.4f * hop;
    pose[kRoot].scale = Stretch(0.08f * hop - 0.14f * Hump(phase, 0, 0.2f));
    pose[kHead].turn.x = -12 * hop;
    pose[kSpinner].turn.y = 720 * phase;
    for (float side : kSides) {
        Arm(pose, side, 12, 60 + 62 * hop);
        Leg(pose, side, -25 * hop, 22 * hop);
    }
    Ears(pose, 10 + 18 * Swing(phase, 1, 0.2f), 20);
    Trail(pose, hop, phase * 2);
}

AnimationState Looping(const char* name, float seconds, void (*sample)(Pose, float),
                       std::vector<AnimationEvent> events = {}) {
    return {.name = name, .clips = {{.seconds = seconds, .sample = sample, .events = std::move(events)}}};
}

AnimationSet TwoLeggedSet() {
    AnimationState jump{.name = "Jump", .variantParameter = "JumpVariant"};
    // The four functions share one signature, so the list deduces a plain function pointer. Its
    // order is that of the clips which "JumpVariant" chooses among, so moving an entry changes
    // what a number means.
    for (auto sample : {StarJump, StrideJump, FlipJump, TwirlJump}) {
        jump.clips.push_back({.seconds = 0.66f, .loops = false, .sample = sample, .events = {{0, "PlayJump"}}});
    }
    // Event times are phases, not seconds: the second footstep is at 0.52 in a clip of 0.5 s, just
    // after the foot lands at 0.5.
    return {.bones = {std::begin(kBoneNames), std::end(kBoneNames)},
            .states = {Looping("Idle", 7, Idle),
                       Looping("Run", 0.5f, Run, {{0.02f, "PlayFootStep"}, {0.52f, "PlayFootStep"}}),
                       jump,
                       Looping("Jetpack", 1.4f, Jetpack),
                       Looping("Lader", 0.55f, Climb, {{0.25f, "PlayLadder"}, {0.75f, "PlayLadder"}}),
                       Looping("Attack", 0.7f, Attack),
                       {.name = "Dead", .clips = {{.seconds = 0.9f, .loops = false, .sample = Dead}}},
                       Looping("Fly", 1.5f, Fly),
                       Looping("Slide", 1.1f, Slide),
                       Looping("Wave", 1.4f, Wave),
                       Looping("Cheer", 0.7f, Cheer)},
            .shortestFadeSeconds = 0.08f};
}

/// The same motions with the forelegs kept under the body, and a long back that stays level.
AnimationSet FourLeggedSet() {
    // Starts from a set of its own, so the wrapping below leaves the two-legged one as it is.
    AnimationSet set = TwoLeggedSet();
    for (AnimationState& state : set.states) {
        for (AnimationClip& clip : state.clips) {
            // Holds a copy of the old function; through a reference to clip.sample the wrapper
            // would call itself.
            clip.sample = [upright = clip.sample](Pose pose, float phase) {
                upright(pose, phase);
                for (float side : kSides) {
                    Vec3& turn = pose[side < 0 ? kLeftArm : kRightArm].turn;
                    // 33 is the resting `out` in Idle. Taking it off puts the forelegs under the
                    // body, and 0.4 of the rest is kept: Idle's sway of 4 degrees becomes 1.6, and
                    // the star jump's 117 becomes 33.6.
                    turn = {turn.x * 0.75f, 0, (turn.z - side * 33) * 0.4f};
                }
                pose[kHips].turn *= 0.4f;
                pose[kSpine].turn *= 0.3f;
            };
        }
    }
    return set;
}

struct RunnerSets {
    std::shared_ptr<const AnimationSet> twoLegs = std::make_shared<AnimationSet>(TwoLeggedSet());
    std::shared_ptr<const AnimationSet> fourLegs = std::make_shared<AnimationSet>(FourLeggedSet());
};

}  // namespace

std::shared_ptr<const AnimationSet> RunnerAnimations(Gait gait) {
    const RunnerSets& sets = RunState<RunnerSets>();
    return gait == Gait::TwoLegs ? sets.twoLegs : sets.fourLegs;
}

}  // namespace Models
