/*
 * Builds walkways that are shot at. Shot describes a bullet, AddGun sets a gun beside the lane,
 * and AddArena puts a trigger over the walkway that refills the player's health on entry and
 * drives whatever else a stage connects to it. Turrets aim at a target that is attached to the
 * player, Cannons at fixed points, and Guard adds a stamping figure that the player can silence
 * with the cannon from AddReturnFire.
 */
#include "content/courses/stages/shooters.h"

#include "content/courses/stages/hazards.h"
#include "content/models/effects.h"
#include "content/models/palette.h"
#include "content/screens/kit/kit.h"
#include "content/sounds/sounds.h"
#include "course/decor/move_tween.h"
#include "course/turrets/boss_animation_event.h"
#include "course/turrets/bullet.h"
#include "course/turrets/fire_boss.h"
#include "course/turrets/robot_fire.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "flow/triggers/box_event_trigger.h"
#include "player/player_controller.h"

namespace Stages {
namespace {

constexpr float kSpacing = 4.5f;
constexpr float kWalkwayWidth = 4.4f;
// From the middle of the lane: half the walkway is 2.2, so a gun stands 4.3 m off its edge.
constexpr float kGunDistance = 6.5f;
constexpr float kChestHeight = 0.9f;
constexpr float kStunSeconds = 2.5f;

/// The pool tells bullets apart by name, so each stage names its own.
Template Shot(const StageBuilder& stage, const Armament& arms, float speed, float scale = 1) {
    const Model model = arms.shot ? arms.shot : MakeModel([&](ModelBuilder& m) {
        m.Sphere({}, 0.4f, stage.Look().hazard);
        m.Cone(kForward * -0.6f, 0.28f, 0.8f, Material::Glow(Models::kLemon), {-90, 0, 0});
    });
    // Damage shrinks with scale: at 0.5 the default 25 becomes 12.5.
    const Bullet::Settings bullet{
        .speed = speed, .damage = arms.damage * scale, .bulletHitFx = Effects::OneShot("Hit", Effects::Blast)};
    // The speed is part of the name because Guard has two kinds of shot in one stage, at 6 and at
    // 9, which the pool would otherwise mix up. The callback captures by copy, as it can run after
    // this function has returned.
    return {fmt::format("Shot {} at {}", stage.Index(), speed), [=](SceneObject& object) {
                object.SetLocalScale(scale).Add<ModelRenderer>(model);
                object.Add<KinematicBody>();
                object.Add<Collider>(Shape::Sphere(0.35f), Solidity::Trigger);
                object.Add<Bullet>(bullet);
            }};
}

/// On a post beside the walkway, facing `lane`. Its first child is the muzzle.
SceneObject& AddGun(StageBuilder& stage, const Armament& arms, Vec3 lane, float side) {
    const Theme& theme = stage.Look();
    const Vec3 at = lane + kRight * side * kGunDistance;
    stage.AddAt(at - kUp * 0.8f, {.size = Vec2(2.2f), .role = Footing::Role::Deck, .outline = Outline::Round});
    SceneObject& gun =
        stage.AddModel("Gun", at, arms.gun ? arms.gun : MakeModel([&](ModelBuilder& m) {
                           m.Sphere({}, 0.78f, theme.hazard);
                           m.Cylinder(kForward * 0.6f, 0.5f, 1.2f, theme.hazard, 0.1f, {90, 0, 0});
                           m.Torus(kForward * 1.2f, 0.48f, 0.15f, Models::kGold, {90, 0, 0});
                           m.Cylinder(kForward * 1.2f, 0.42f, 0.06f, Models::kPupil, 0, {90, 0, 0});
                           for (const float x : kSides)
                               m.Cylinder({x * 0.75f, -0.3f, 0}, 0.52f, 0.22f, theme.machine, 0.08f, {0, 0, 90});
                       }));
    // Gun and lane are at the same height, so the barrel is level. The muzzle must remain the
    // first child, since Turrets and Cannons fetch it with Child(0).
    gun.SetLocalRotation(LookRotation(lane - at)).AddChild("Muzzle", kForward * 1.3f);
    return gun;
}

/// Its event is raised while the player is over the walkway.
BoxEventTrigger& AddArena(StageBuilder& stage, const Platform& walkway) {
    const Vec2 size = walkway.footing.size;
    // Six metres high and centred 3 m up, so it starts at the walkway's surface and a jumping
    // player stays inside.
    auto& arena =
        stage.AddTrigger("Arena", walkway.top + kUp * 3.0f, Shape::Box({size.x + 1, 6, size.y})).Add<BoxEventTrigger>();
    // Looks the player up when the event fires, so nothing about the player is needed while the
    // stage is built.
    arena.event.Connect(arena, [] { Test::PlayerController::Instance().InitHealth(); });
    return arena;
}

/// The player's own cannon, aimed at `target`. Its button is there while the player is in the arena.
Button& AddReturnFire(StageBuilder& stage, BoxEventTrigger& arena, Vec3 at, Vec3 target) {
    // Longer than the guard's 2.5 s stun, which leaves 1.5 s between its recovery and the end of
    // the reload.
    constexpr float kReloadSeconds = 4;
    SceneObject& cannon =
        stage.AddModel("ReturnFire", at + kUp * 0.55f, MakeModel([&](ModelBuilder& m) {
                           m.Sphere({}, 0.55f, Models::kSky);
                           m.Cylinder(kForward * 0.5f, 0.32f, 0.9f, stage.Look().machine, 0.1f, {90, 0, 0});
                       }));
    cannon.SetLocalRotation(LookRotation(target - at));

    // Hidden at first, because only the arena's events switch it on and off.
    SceneObject& sign = Canvas::AddWorld(stage.Root(), "Cannon", at + kUp * 2.0f, {150, 70}, 0.012f).SetActive(false);
    arena.event.Connect(sign, [&sign] { sign.SetActive(true); });
    arena.eventEnd.Connect(sign, [&sign] { sign.SetActive(false); });
    Button& fire = Kit::TextButton(sign, "Fire", "Fire!", Kit::Fill());
    auto& reload = sign.Add<FireBoss>({.eventFireTrigger = fire,
                                       .timeReload = kReloadSeconds,
                                       .fireReloadFill = Kit::RadialCover(fire.Object(), Kit::Fill(), 24)});
    fire.clicked.Connect(reload, &FireBoss::Shoot);
    fire.clicked.Connect(Effects::MuzzleFlash(cannon.AddChild("Muzzle", kForward)), &ParticleEffect::Play);
    fire.clicked.Connect(cannon.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kBlast)}), &AudioSource::Play);
    // Returned so that the caller can connect what a shot does to its target; Guard adds the blast
    // and the stun.
    return fire;
}

Model Robot(const Theme& theme) {
    ModelBuilder m;
    // The parts stack without gaps: the feet reach 1 m, the body spans 0.95 to 2.85 and the head
    // 2.85 to 4.15. Star and eyes are on the +z side, which is the front.
    m.Box({0, 1.9f, 0}, {2.4f, 1.9f, 1.7f}, theme.hazard, 0.4f);
    m.Box({0, 3.5f, 0}, {1.9f, 1.3f, 1.5f}, Models::kSteel, 0.4f);
    m.Rod({0, 4, 0}, {0, 4.7f, 0}, 0.07f, theme.machine);
    m.Sphere({0, 4.8f, 0}, 0.22f, Material::Glow(Models::kLemon));
    m.Star({0, 2, 0.85f}, 0.5f, Models::kGold);
    for (const float x : kSides) {
        m.Sphere({x * 0.42f, 3.55f, 0.68f}, 0.22f, Material::Glow(Models::kLemon));
        m.Box({x * 0.65f, 0.5f, 0.1f}, {0.9f, 1, 1.3f}, theme.machine, 0.25f);
        m.Cylinder({x * 1.6f, 1.5f, 0.6f}, 0.42f, 1.9f, theme.machine, 0.15f, {90, 0, 0});
    }
    return m.Build();
}

}  // namespace

void Turrets::Build(StageBuilder& stage) const {
    constexpr float kRocketSpeed = 3.6f;
    const Platform walkway = AddWalkway(stage, count, kSpacing, kWalkwayWidth);
    // Starts inactive under the stage's root, and the arena hands it to the player on entry. After
    // the player leaves it is switched off but remains the player's child, and the next entry just
    // repeats the same steps.
    SceneObject& target = stage.Root().AddChild("Target").SetActive(false);
    BoxEventTrigger& arena = AddArena(stage, walkway);
    arena.event.Connect(target, [&target] {
        target.SetParent(&Test::PlayerController::Instance().Object());
        // Takes Bullet::kAimHeight off beforehand, so that adding it to the target's position
        // gives chest height, 0.9 m.
        target.SetLocalPosition(kUp * (kChestHeight - Bullet::kAimHeight)).SetActive(true);
    });
    arena.eventEnd.Connect(target, [&target] { target.SetActive(false); });

    // One template serves the guns of this stage, so they share its name in the pool.
    const Template rocket = Shot(stage, arms, kRocketSpeed);
    for (int i = 0; i < count; ++i) {
        // Guns alternate between the two sides of the walkway.
        SceneObject& gun = AddGun(stage, arms, ObstaclePlace(walkway, i, kSpacing) + kUp * 1.4f, kSides[i % 2]);
        gun.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kShot), .range = 30});
        gun.Add<Bazooka>({.hitPointPrefab = gun.Child(0),
                          .bulletPrefabs = {rocket},
                          .target = target,
                          .timeShoot = interval,
                          .fx = Effects::MuzzleFlash(gun.Child(0))});
    }
}

void Cannons::Build(StageBuilder& stage) const {
    constexpr float kBallSpeed = 6;
    const Platform walkway = AddWalkway(stage, count, kSpacing, kWalkwayWidth);
    // The returned trigger is not needed: entering refills the health, while the guns are not
    // connected to the arena.
    AddArena(stage, walkway);
    const Template ball = Shot(stage, arms, kBallSpeed);
    for (int i = 0; i < count; ++i) {
        const Vec3 lane = ObstaclePlace(walkway, i, kSpacing) + kUp * kChestHeight;
        SceneObject& gun = AddGun(stage, arms, lane, kSides[i % 2]);
        // Aims at a fixed world point in the lane, so moving does not draw the shots. Each gun
        // waits 0.2 s longer than the one before, 1.8, 2.0 and 2.2 s, so the volleys keep drifting
        // out of step.
        gun.Add<BazookaBoss>({.hitPointPrefab = gun.Child(0),
                              .bulletPrefabs = {ball},
                              .targetPos = stage.ToWorld(lane),
                              .timeShoot = interval + 0.2f * static_cast<float>(i)});
    }
}

void Guard::Build(StageBuilder& stage) const {
    const Platform walkway = AddWalkway(stage, 3, kSpacing, kWalkwayWidth);
    // Low over the walkway, so that a shot can be jumped.
    const Vec3 lane = walkway.top + kUp * 0.5f;
    const Vec3 at = walkway.top + Vec3(kGunDistance + 1, -1, 0);
    stage.AddAt(at, {.size = Vec2(4.6f), .role = Footing::Role::Deck, .outline = Outline::Round});

    SceneObject& guard = stage.Root().AddChild("Guard", at).SetLocalEuler({0, -90, 0});
    // Half turned towards the player who is coming.
    SceneObject& figure = guard.AddChild("Body").SetLocalEuler({0, -35, 0});
    figure.Add<ModelRenderer>(body ? body : Robot(stage.Look()));
    auto& stamp = figure.Add<MoveTween>({.addPos = kUp * 0.5f, .ease = Ease::InQuad, .duration = 0.3f});
    // Off until the player arrives. Its enabled state also serves as the record of whether the
    // player is in the arena, which the stun's end relies on.
    stamp.SetEnabled(false);
    stamp.onComplete.Connect(figure.Add<BossAnimationEvent>({.bonk = Sounds::Clip(Sounds::kBonk)}),
                             &BossAnimationEvent::Attack);

    // The guard stands 1 m below the walkway and its muzzles are 1.5 m up, so shots leave at 0.5
    // m, level with the lane. The second bullet is half the size and faster.
    auto& guns = guard.Add<RobotFire>({.hitPointPrefab = guard.AddChild("Stream", {-1.6f, 1.5f, 1.6f}),
                                       .bulletPrefabs = {Shot(stage, arms, 6), Shot(stage, arms, 9, 0.5f)},
                                       .targetPos = stage.ToWorld(lane),
                                       .timeShoot = 2.2f});
    guns.hitPointBazookaPrefab = guard.AddChild("Cannon", {1.6f, 1.5f, 1.6f});
    BoxEventTrigger& arena = AddArena(stage, walkway);
    // Silenced by the player's cannon, the guard stays silent whoever comes into the arena.
    arena.event.Connect(guns, [&guns] {
        if (guns.IsEnabled()) guns.ShootBullet();
    });
    arena.eventEnd.Connect(guns, &RobotFire::StopBullet);
    arena.event.Connect(stamp, [&stamp] { stamp.SetEnabled(true); });
    arena.eventEnd.Connect(stamp, [&stamp] { stamp.SetEnabled(false); });

    Button& fire = AddReturnFire(stage, arena, walkway.Along(2.5f) - kRight * 1.5f, at + kUp * 2.0f);
    fire.clicked.Connect(Effects::Blast(guard.AddChild("Chest", {0, 2.2f, 1})), &ParticleEffect::Play);
    // A hit stops the stream and disables the guns for 2.5 s; being disabled is also what keeps
    // the arena's entry event from starting them meanwhile.
    fire.clicked.Connect(guns, [&guns, &stamp] {
        guns.StopBullet();
        guns.SetEnabled(false);
        guns.CallLater(kStunSeconds, [&guns, &stamp] {
            guns.SetEnabled(true);
            // Makes the guns come back silent, so that a stream starts again only if the player is
            // still in the arena.
            guns.StopBullet();
            if (stamp.IsEnabled()) guns.ShootBullet();
        });
    });

    // The shots cross at the middle of the walkway, so a bot stops 1.8 m short of it and clears
    // the lane in one 3.6 m jump.
    stage.WalkTo(walkway.top - kForward * 1.8f);
    stage.Go(Travel::Jump, walkway.top + kForward * 1.8f, walkway);
}

}  // namespace Stages
