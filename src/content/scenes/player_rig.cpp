#include "content/scenes/player_rig.h"

#include "accessory/character_accessory.h"
#include "content/models/effects.h"
#include "content/sounds/sounds.h"
#include "course/decor/destructure.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effects/blob_shadow.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/graphics/follow_camera.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/kinematic_body.h"
#include "framework/layers.h"
#include "framework/tag_const.h"
#include "player/body/fade_near_camera.h"
#include "player/body/player_sound.h"
#include "player/controls/camera_settings.h"
#include "player/life/hit_box_controller.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"

using Test::PlayerController;

namespace {

constexpr LayerMask kFooting = MaskOf(Layers::kGround, Layers::kSlide);

constexpr Test::MovementTuning kMovement{
    .moveSpeed = 5.5f,
    .rotationSmoothTime = 0.07f,
    .gravity = -25,
    .jumpHeight = 1.9f,
    .velocityKnock = 1.5f,
    .ladderSpeed = 3.5f,
    .slideSpeed = 10,
    .speedMoveJetPack = 8,
    .speedFlyJetPack = 6,
};

constexpr Test::ProbeTuning kProbes{
    // Nearly as wide as the capsule, so that the very edge of a platform still counts as ground but a wall does not.
    .groundedOffset = -0.2f,
    .groundedRadius = 0.31f,
    // Whatever solid the capsule can stand on: a ladder's top, as where it stands out from the edge of a round pad, and
    // the solid props among the scenery, such as speakers and door walls.
    .groundLayers = kFooting | MaskOf(Layers::kLadder, Layers::kDefault),
    .ladderDistance = 0.55f,
    .ladderLayers = MaskOf(Layers::kLadder),
    .slideDistance = 0.6f,
    .slideLayers = MaskOf(Layers::kSlide),
    .topHeadOffset = 1.4f,
    .topHeadLayers = kFooting,
};

constexpr Test::CameraTuning kCamera{.topClamp = 60, .bottomClamp = -55, .cameraSmoothTime = 1000};
constexpr float kCameraPitch = 17;
constexpr float kCameraDistance = 8;
/// Looking over the player's head shows the platforms straight ahead.
constexpr float kCameraLift = 1.4f;
/// The camera rises only part of a jump, which keeps the shadow and the landing place in view.
constexpr float kCameraLagSeconds = 0.26f;
/// A missed jump ends under a step, where pulling in would fill the screen with its underside.
constexpr float kThickestStep = 1;
constexpr float kHealth = 100;

/// Runs the jetpack's roar for as long as the player flies.
class JetpackSound final : public Component {
public:
    struct Settings {
        Ref<PlayerController> player;
        Ref<AudioSource> source;
    } settings;

private:
    void OnFrame() override {
        const bool roars =
            settings.player->IsIn<Test::OnJetPackState>() && !settings.player->IsDie() && Time::Scale() > 0;
        if (roars != settings.source->IsPlaying()) roars ? settings.source->Play() : settings.source->Stop();
    }
};

template <std::size_t Count>
std::vector<AudioClip> Clips(const std::array<std::string_view, Count>& paths) {
    std::vector<AudioClip> clips;
    clips.reserve(paths.size());
    for (const std::string_view path : paths) clips.push_back(Sounds::Clip(path));
    return clips;
}

void AddSounds(PlayerController& player) {
    SceneObject& object = player.Object();
    object.Add<AudioSource>();
    object.Add<PlayerSound>({.footsteps = Clips(Sounds::kFootsteps),
                             .ladders = Clips(Sounds::kLadderSteps),
                             .jump = Sounds::Clip(Sounds::kJump)});

    auto& events = object.AddChild("EventSounds").Add<AudioSource>();
    player.onLanded.Connect(events, [&events] { events.PlayOnce(Sounds::Clip(Sounds::kLanding)); });
    player.onDead.Connect(events, [&events] { events.PlayOnce(Sounds::Clip(Sounds::kDeath)); });

    SceneObject& jetpack = object.AddChild("JetpackSound");
    auto& roar = jetpack.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kJetpackLoop), .loop = true});
    jetpack.Add<JetpackSound>({.player = player, .source = roar});
}

void AddEffects(PlayerController& player) {
    auto& scene = player.settings;
    SceneObject& feet = *scene.modelParent;
    scene.landingFx = Effects::Landing(feet);
    scene.respawnFx = Effects::Respawn(feet);
    scene.normalRunFx = Effects::RunDust(feet);
    scene.highSpeedRunFx = Effects::Sprint(feet);
    scene.evoFx = Effects::Evolve(feet);
    scene.addHeartFx = Effects::Hearts(feet);
    scene.box = Effects::Sheltered(feet).Object().SetActive(false);
    scene.dieFx = Effects::PlayOnEnable(Effects::DeathBurst(feet)).Object().SetActive(false);
    scene.dieFx->Add<Destructure>();
    player.Object().Add<BlobShadow>({.ground = kFooting, .maxDrop = 120});
}

/// A little larger than the capsule all round, so that it also feels the floor and walls that the player touches.
void AddHitBox(PlayerController& player) {
    SceneObject& hitBox = player.Object().AddChild("HitBox");
    hitBox.Add<KinematicBody>();
    hitBox.Add<Collider>(Shape::Capsule(0.38f, 1.82f, {0, 0.79f, 0}), Solidity::Trigger);
    player.settings.hitBoxController = hitBox.Add<Test::HitBoxController>({.playerController = player});
}

void AddCameras(Scene& scene, PlayerController& player) {
    SceneObject& target = player.Object().AddChild("CameraTarget", {0, 1.3f, 0}).SetLocalEuler({kCameraPitch, 0, 0});

    SceneObject& main = scene.Add("MainCamera", target.Position() - target.Forward() * kCameraDistance);
    main.SetTag("MainCamera").SetRotation(target.Rotation());
    main.Add<Camera>({.layers = ~MaskOf(Layers::kPreview)});

    SceneObject& follow = scene.Add("FollowCamera");
    auto& lens = follow.Add<FollowCamera>({.target = target,
                                           .offset = kUp * kCameraLift,
                                           .distance = kCameraDistance,
                                           .obstacles = kFooting,
                                           .verticalLagTime = kCameraLagSeconds,
                                           .steepestPitch = kCamera.topClamp,
                                           .thinSlab = kThickestStep});
    scene.Add("CameraSettings").Add<CameraSettings>({.virtualCamera = lens});

    player.settings.mainCamera = main;
    player.settings.virtualCamera = follow;
    player.settings.cameraTarget = target;
    player.settings.cameraPosInit = scene.Add("CameraPosInit");
}

}  // namespace

PlayerController& AddPlayerRig(Scene& scene, Vec3 position) {
    SceneObject& object = scene.Add("Player", position).SetTag(TagConst::PLAYER).SetLayer(Layers::kPlayer);
    SceneObject& modelParent = object.AddChild("ModelParent");
    modelParent.Add<FadeNearCamera>();
    object.Add<CharacterController>({.blockedBy = ~MaskOf(Layers::kPlayer, Layers::kBot)});
    object.Add<Test::PlayerInputManager>();
    auto& player = object.Add<PlayerController>({
        .movement = kMovement,
        .probes = kProbes,
        .jumpEvolution = {.jumpHeightMultAddDelta = 1},
        .camera = kCamera,
        .maxHealth = kHealth,
        .health = kHealth,
        .modelParent = modelParent,
        // Far enough back that the middle pet hides neither the feet nor the shadow that players land by.
        .pointPet = modelParent.AddChild("Pets", {0, 0, -2.1f}),
        .characterAccessory = object.Add<CharacterAccessory>({.characterRoot = modelParent}),
    });
    AddSounds(player);
    AddEffects(player);
    AddHitBox(player);
    AddCameras(scene, player);
    return player;
}
