/*
 * Puts a hunting worm over a run of stages in a course that is already built. The stages' route
 * points give a box in the world, which serves as the worm's flying space and as the trigger for
 * its cry. Shelters go on the pads at the ends of each stage, and the worm's head and trailing
 * body go under a child that depends on how near the player is. Last, the route itself is changed,
 * so that whoever follows it waits on each stage's first pad until the head is far enough away.
 */
#include "content/courses/maps/worm/worm_territory.h"

#include <limits>

#include "content/courses/kit/nearby_only.h"
#include "content/courses/route.h"
#include "content/models/motion.h"
#include "content/models/rig.h"
#include "content/sounds/sounds.h"
#include "course/visibility/camera_vitual_manager.h"
#include "course/worm/worm_body_follow.h"
#include "course/worm/worm_flying_head_ai.h"
#include "course/worm/worm_warning.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/paint/world_sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "flow/triggers/box_event_trigger.h"
#include "framework/layers.h"
#include "framework/motion/attention_anims.h"
#include "framework/tag_const.h"

namespace {

using namespace Models;

constexpr Color kHide = 0xF8405C;
constexpr Color kShelterLight = 0x7FF0FF;
constexpr Vec3 kShelter{3.9f, 3.2f, 3.9f};
/// From the middle of the box's floor to the player. Closer than this, the faint glass only tints the whole view, and
/// the rasteriser would pay for a see-through wall over much of the screen; the frame and the player's own shield show
/// the shelter then.
constexpr float kGlassShownBeyond = 4.5f;

constexpr float kDetectRadius = 11;
constexpr float kRoomAside = 15;
constexpr float kRoomAbove = 9;
/// Keeps neighbouring territories apart by more than the player's width.
constexpr float kBorder = 1;
constexpr float kSeenFrom = 60;
/// From the middle of a stage: far enough for a runner to be nearly across before the worm gets there.
constexpr float kHeadStart = 17;

// Used both as the model of the worm's head and as the picture on the warning's icon, so a change
// here shows in both.
void Face(ModelBuilder& m) {
    m.Sphere({}, 1.15f, kHide);
    m.Ellipsoid({0, -0.35f, 0.88f}, {0.62f, 0.4f, 0.25f}, 0x5A1838, {20, 0, 0});
    m.Ellipsoid({0, -0.55f, 0.93f}, {0.32f, 0.15f, 0.12f}, kBlush, {25, 0, 0});
    m.Mirror([&] {
        m.Cone({0.26f, -0.17f, 1.1f}, 0.11f, 0.28f, kSnow, {180, 0, 0});
        m.Sphere({0.42f, 0.42f, 0.82f}, 0.34f, kSnow);
        m.Sphere({0.39f, 0.4f, 1.06f}, 0.16f, kPupil);
        m.Capsule({0.44f, 0.76f, 0.88f}, 0.08f, 0.66f, 0x8E1A40, {0, 0, -66});
        m.Rod({0.35f, 1, 0}, {0.65f, 1.65f, -0.2f}, 0.06f, kHide);
        m.Sphere({0.66f, 1.7f, -0.2f}, 0.2f, Material::Glow(kLemon));
    });
}

void BuildSegment(SceneObject& segment) {
    Show(segment, [](ModelBuilder& m) {
        m.Ellipsoid({}, {0.85f, 0.85f, 0.85f}, {kPink, Pattern::Bands, 0xFFC0DC, 0.75f}, {90, 0, 0});
        m.Cone({0, 0.95f, 0}, 0.26f, 0.5f, kLemon, {-20, 0, 0});
    });
}

// `at` is a place in the world, and the head and the first body segment both start there.
// `territory` must be the collider the worm is to stay in, as it becomes the head's flyBounds.
SceneObject& AddWorm(SceneObject& parent, Vec3 at, Collider& territory, float speed) {
    // The tag alone: a Trap component would bite through a shield box.
    SceneObject& head = AddBone(parent, "Head", {}, Face).SetPosition(at).SetTag(TagConst::TRAP);
    // Smaller than the drawn head, whose sphere has a radius of 1.15, so a near miss at the edge
    // of the model does not touch.
    head.Add<Collider>(Shape::Sphere(0.9f), Solidity::Trigger);
    AddBonePair(head, "Fin", {0.9f, 0.2f, -0.4f}, [](ModelBuilder& m) {
        for (int i = 0; i < 2; ++i)
            m.Ellipsoid({0.7f, 0.1f, -0.35f * i}, {0.85f - i * 0.2f, 0.08f, 0.32f}, kCream, {0, i * 30, 12});
    });
    Loop(head, {"LeftFin", "RightFin"}, 0.45f, [](Pose pose, float phase) {
        // The poses follow the order of the names: 0 is the left fin, 1 the right. The left takes
        // the opposite of the angle just set, so this line has to come first.
        pose[1].turn.z = 32 * Swing(phase);
        pose[0].turn.z = -pose[1].turn.z;
    });
    head.Add<WormFlyingHeadAI>({.speed = speed,
                                .turnSpeed = 1.8f,
                                .waveStrength = 0.35f,
                                .waveFrequency = 3,
                                .changeDirTime = 2.5f,
                                .detectRadius = kDetectRadius,
                                .targetLayer = MaskOf(Layers::kPlayer, Layers::kBot),
                                .flyBounds = territory});

    // A sibling of the head, not its child, so that the segments can trail behind instead of
    // turning rigidly with it. One segment's distance is 1 / 0.125 = 8 samples, and nine segments
    // make a body about 9 m long.
    SceneObject& body = parent.AddChild("Body");
    // Samples come once every frame or two, a little over this far apart, at any frame rate.
    body.Add<WormBodyFollow>({.head = head,
                              .firstBodySegment = Instantiate(Template("Segment", BuildSegment), &body).SetPosition(at),
                              .segmentCount = 9,
                              .segmentDistance = 1,
                              .distancePerSample = 0.125f,
                              .sampleInterval = 0});
    return head;
}

void ShelterGlass(ModelBuilder& m) {
    const auto light = m.NoShadow();
    m.Box(kUp * kShelter.y / 2.0f, kShelter, Material::Glass(kShelterLight, 0.07f), 0);
}

void ShelterFrame(ModelBuilder& m) {
    const auto light = m.NoShadow();
    // One corner is drawn four times, a quarter turn apart, each time with a post and one edge
    // along the floor. The edges meet only because the shelter is as deep as it is wide.
    for (int i = 0; i < 4; ++i) {
        const auto side = m.At({}, {0, i * 90, 0});
        const Vec3 corner{kShelter.x / 2, 0.05f, kShelter.z / 2};
        m.Rod(corner, corner + kUp * kShelter.y, 0.05f, Material::Glow(kShelterLight));
        m.Rod(corner, corner * Vec3(-1, 1, 1), 0.06f, Material::Glow(kShelterLight));
        m.Sphere(corner + kUp * kShelter.y, 0.16f, Material::Glow(kSnow));
        m.Cylinder(corner, 0.24f, 0.4f, kSnow);
    }
}

void AddShelter(SceneObject& parent, Vec3 pad) {
    // Neighbouring stages share a pad, and so may neighbouring territories, so the same place is
    // asked for more than once. Two stages make four calls but get three boxes.
    for (const BoxShield* built : parent.GetAllInChildren<BoxShield>()) {
        if (glm::distance(built->Object().Position(), pad) < 1) return;
    }
    SceneObject& box = parent.AddChild("ShieldBox", pad).SetTag(TagConst::BOXSHIELD);
    box.Add<Collider>(Shape::Box(kShelter, kUp * kShelter.y / 2.0f), Solidity::Trigger);
    box.Add<BoxShield>();
    Show(box, ShelterFrame);
    SceneObject& glass = box.AddChild("Glass");
    Show(glass, ShelterGlass);
    box.Add<CameraDistanceShow>({.minDistance = kGlassShownBeyond,
                                 .distance = std::numeric_limits<float>::infinity(),
                                 .listShowObjects = {glass}});

    // The sign is for finding the box: from inside, or just past it, it would only be in the way.
    SceneObject& sign = box.AddChild("Sign", kUp * (kShelter.y - 0.6f));
    auto& shield = sign.Add<WorldSprite>({.sprite = Resources::Load<Sprite>("icons/shield"), .size = Vec2(1.5f)});
    sign.Add<QorExtension::UI::FadingSpriteRenderer>(
        {.isAutoPlay = true, .mainSR = shield, .fade = 0.65f, .loop = kLoopForever});
    sign.Add<CameraLookForward>();
    // Distance is measured from a point 23 m before the box, so along the course the sign shows
    // from about 43 m to 3 m before it.
    box.AddChild("Approach", kForward * -23.0f).Add<CameraDistanceShow>({.distance = 20, .listShowObjects = {sign}});
}

}  // namespace

// The course must be built already, and firstStage + stageCount must not exceed its number of
// stages. With 11 and 3 the worm gets stages 11, 12 and 13.
void AddWormTerritory(const BuiltCourse& course, int firstStage, int stageCount, float speed) {
    const auto stages = std::span(course.route->stages).subspan(firstStage, stageCount);
    const Vec3 entry = stages.front().points.front().position;
    // Starts from a real point, as a box begun at zero would stretch to the world's origin.
    Bounds region{entry, entry};
    for (const StageRoute& stage : stages) {
        for (const RoutePoint& point : stage.points) region = region.Merged({point.position, point.position});
        AddShelter(*course.root, stage.points.front().position);
        AddShelter(*course.root, stage.points.back().position);
    }
    // The border is negative, so the box grows sideways and upwards but shrinks by 1 m at either
    // end in z. Two territories that meet at a pad at z = 100 stop at 99 and start at 101.
    region.min -= Vec3(kRoomAside, 0.5f, -kBorder);
    region.max += Vec3(kRoomAside, kRoomAbove, -kBorder);

    SceneObject& territory = course.root->AddChild("WormTerritory", region.Center());
    auto& bounds = territory.Add<Collider>(Shape::Box(region.Size()), Solidity::Trigger);
    // The distance counts from the middle, so half the length is added to reach 60 m past either
    // end. The warning and the cry sit on the territory itself, outside this child.
    SceneObject& lair = AddNearbyOnly(territory, region.Size().z / 2 + kSeenFrom);
    SceneObject& head = AddWorm(lair, region.Center() + kRight * kRoomAside, bounds, speed);
    territory.Add<WormWarning>(
        {.boss = head, .bossIcon = Sprite::Icon([] { return MakeModel(Face); }, {.yaw = 0, .pitch = 0})});
    auto& cry = territory.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kWorm)});
    territory.Add<BoxEventTrigger>().event.Connect(cry, &AudioSource::Play);

    for (StageRoute& stage : stages) {
        const Vec3 middle = (stage.points.front().position + stage.points.back().position) / 2.0f;
        // Cues on the second point are waited for on the first pad, so a stage needs at least two
        // points. This one goes to the front, so that the stage's own timing is watched last, just
        // before setting off. 17 m takes the slowest worm about 4.5 s and the fastest 3.3 s.
        std::vector<Cue>& cues = stage.points[1].cues;
        cues.insert(cues.begin(), Cue::Away(head, middle, kHeadStart));
    }
}
