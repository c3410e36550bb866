/*
 * Builds the mascot as a tree of bones, from "Root" through "Center" and "Hips" to the spine,
 * which carries head, arms and scarf, while the legs hang from the hips. Each helper adds a part
 * and the joints below it, and the look supplies colours and optional dressers for head and back.
 * The bone names are the contract with the animations, which find bones by name. PosedMascot runs
 * the same build and then freezes it in a pose.
 */
#include "content/models/runner/mascot.h"

#include "content/models/runner/runner_animations.h"

namespace Models {
namespace {

void Face(ModelBuilder& m) {
    m.Box({0, -0.06f, 0.29f}, {0.85f, 0.6f, 0.47f}, kCream, 0.23f);
    Cheeks(m, {0.285f, -0.15f, 0.498f}, 0.07f);
    // Declared after the face box, so the box still casts its shadow and just the mouth and tongue
    // go without.
    const auto flat = m.NoShadow();
    m.Slice({0, -0.15f, 0.512f}, 0.088f, 0.04f, 0x7A2340, 0.015f, {12, 0, 0});
    m.Ellipsoid({0, -0.208f, 0.516f}, {0.046f, 0.027f, 0.014f}, 0xFF7F96, {14, 0, 0});
}

void AddScarfEnd(SceneObject& spine, Color color) {
    SceneObject& scarf = AddBone(spine, "Scarf", {-0.2f, 0.31f, -0.2f}, [&](ModelBuilder& m) {
        m.Box({0, 0, -0.16f}, {0.19f, 0.06f, 0.36f}, color, 0.03f, {0, 0, -20});
    });
    // The tip hinges at -0.31, slightly short of the first piece's end at -0.34, so the overlap
    // hides the joint when it bends.
    AddBone(scarf, "ScarfTip", {0, 0, -0.31f}, [&](ModelBuilder& m) {
        m.Box({0, 0, -0.12f}, {0.23f, 0.06f, 0.28f}, color, 0.03f, {0, 0, -28});
    });
}

void AddArm(SceneObject& spine, const std::string& side, float x, Color suit) {
    SceneObject& arm = AddBone(spine, side + "Arm", {x * 0.27f, 0.2f, 0}, [&](ModelBuilder& m) {
        m.Capsule({0, -0.17f, 0}, 0.095f, 0.42f, suit);
    });
    // The wrist is the lower end of the arm: -0.17 - 0.42 / 2 = -0.38.
    AddBone(arm, side + "Hand", {0, -0.38f, 0}, [](ModelBuilder& m) { m.Sphere({}, 0.125f, kCream); });
}

void AddLeg(SceneObject& hips, const std::string& side, float x, const MascotLook& look) {
    SceneObject& leg = AddBone(hips, side + "Leg", {x * 0.15f, -0.07f, 0}, [&](ModelBuilder& m) {
        m.Capsule({0, -0.06f, 0}, 0.105f, 0.32f, look.suit);
    });
    // The heights add up to the ground: 0.9 - 0.5 - 0.07 - 0.22 leaves the foot 0.11 up, which is
    // just the shoe's half height. Lengthen a leg and the hips must rise with it.
    AddBone(leg, side + "Foot", {0, -0.22f, 0}, [&](ModelBuilder& m) {
        m.Ellipsoid({0, 0, 0.05f}, {0.135f, 0.11f, 0.185f}, look.accent);
        m.Part(Primitive::Cylinder, {0, -0.07f, 0.05f}, {0.28f, 0.085f, 0.385f}, kSnow, 0.035f);
    });
}

}  // namespace

void BuildMascotHead(SceneObject& neck, const MascotLook& look) {
    SceneObject& skull = AddBone(neck, "Skull", {0, 0.43f, 0}, [&](ModelBuilder& m) {
        m.Box({}, {1.12f, 0.94f, 0.96f}, look.suit, 0.45f);
        Face(m);
    });
    AddBone(skull, "Eyes", {0, -0.03f, 0.512f}, [](ModelBuilder& m) { Eyes(m, {0.19f, 0, 0}, 0.1f); });
    skull.AddChild("HeadTop", Vec3{0, 0.47f, 0});
    // The dresser is optional, and comes once the skull exists for it to hang things on.
    if (look.headgear) look.headgear(skull, look);
}

void BuildMascot(SceneObject& figure, const MascotLook& look) {
    // "Center" lies about half way up the 1.75 m figure, so turning it rolls the whole body round
    // its middle; the hips then step back down to 0.4.
    SceneObject& center = figure.AddChild("Root").AddChild("Center", Vec3{0, 0.9f, 0});
    SceneObject& hips = center.AddChild("Hips", Vec3{0, -0.5f, 0});
    SceneObject& spine = AddBone(hips, "Spine", {0, 0.1f, 0}, [&](ModelBuilder& m) {
        m.Ellipsoid({0, 0.06f, 0}, {0.33f, 0.36f, 0.29f}, look.suit);
        m.Part(Primitive::Cylinder, {0, -0.04f, 0}, {0.67f, 0.09f, 0.6f}, kPlum, 0.03f);
        m.Box({0, -0.04f, 0.3f}, {0.16f, 0.13f, 0.06f}, kGold, 0.028f);
        m.Ring({0, 0.31f, 0}, {0.26f, 0.24f}, 0.1f, 0.18f, look.accent);
    });
    // The neck stands at 0.5 + 0.35 = 0.85 and the skull at 1.28, which puts the top of the head
    // at 1.28 + 0.47 = 1.75.
    BuildMascotHead(spine.AddChild("Head", Vec3{0, 0.35f, 0}), look);
    AddScarfEnd(spine, look.accent);
    spine.AddChild("Point_Spine_Back", Vec3{0, 0.12f, -0.34f});
    for (float x : kSides) {
        const std::string side = x < 0 ? "Left" : "Right";
        AddArm(spine, side, x, look.suit);
        AddLeg(hips, side, x, look);
    }
    if (look.back) look.back(spine, look);
}

Model PosedMascot(const MascotLook& look, std::string_view state, float phase) {
    return Still([&](SceneObject& figure) {
        // The bones must exist before Strike looks them up. A state name it does not know gives
        // the mascot in its rest pose, with no error.
        BuildMascot(figure, look);
        Strike(figure, *RunnerAnimations(), state, phase);
    });
}

}  // namespace Models
