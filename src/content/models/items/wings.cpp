/*
 * Sculpts eight right wings and registers each as a flapping pair. WingKind holds a sculptor with
 * its timing, swing and trail colour; BuildWings turns one entry into a left and right bone, adds
 * trails where wanted and starts the looped beat. The bones have to be made before the trails,
 * which are hung on the pair's children, and the recipes keep references into kWings.
 */
#include "content/models/items/wings.h"

#include "content/models/motion.h"
#include "content/models/registration.h"
#include "content/models/rig.h"
#include "engine/graphics/effects/trail_renderer.h"
#include "player/body/wing_displays.h"

namespace Models {
namespace {

// Each of these is a right wing that spreads along +x from its hinge.

/// A long oval from the hinge outwards, raised by that many degrees.
void Plume(ModelBuilder& m, float degrees, float length, float width, const Material& material, float depth = 0.035f) {
    const auto raised = m.At({}, {0, 0, degrees});
    // Centred half a length out, so the inner end touches the hinge. length and width are full
    // sizes, but depth is a radius.
    m.Ellipsoid({length / 2, 0, 0}, {length / 2, width / 2, depth}, material);
}

void Feather(ModelBuilder& m) {
    for (int i = 0; i < 4; ++i) Plume(m, 36 - i * 19, 1.08f - i * 0.14f, 0.24f, i % 2 ? 0xE4F2FF : kSnow);
    Plume(m, 22, 0.6f, 0.36f, kSnow, 0.07f);
}

void Butterfly(ModelBuilder& m) {
    m.Ellipsoid({0.5f, 0.26f, 0}, {0.5f, 0.33f, 0.025f}, kViolet, {0, 0, 36});
    // Smaller than the violet oval but thicker, 0.04 against 0.025, so the colour shows on both
    // faces.
    m.Ellipsoid({0.51f, 0.27f, 0}, {0.42f, 0.26f, 0.04f}, kPink, {0, 0, 36});
    m.Ellipsoid({0.33f, -0.2f, 0}, {0.33f, 0.21f, 0.025f}, kViolet, {0, 0, -32});
    m.Ellipsoid({0.34f, -0.21f, 0}, {0.26f, 0.15f, 0.04f}, kSky, {0, 0, -32});
    m.Ellipsoid({0.66f, 0.38f, 0}, {0.11f, 0.11f, 0.05f}, kLemon);
}

/// Skin stretched between an arm and three fingers.
void Webbed(ModelBuilder& m, Color bone, Color skin) {
    constexpr Vec3 kWrist{0.46f, 0.46f, 0};
    constexpr Vec3 kTips[] = {{1.08f, 0.3f, 0}, {0.8f, -0.1f, 0}, {0.42f, -0.26f, 0}, {0, -0.05f, 0}};
    m.Rod({}, kWrist, 0.05f, bone);
    // Vertex 0 is the wrist, the hub of the fan, and the tips land on 1, 3, 5 and 7 with a hem
    // point between neighbours.
    MeshData web{.positions = {kWrist, kTips[0]}};
    for (int i = 0; i < 3; ++i) {
        m.Rod(kWrist, kTips[i], 0.028f, bone);
        // The hem sags: the midpoint of two tips is pulled 22% towards the wrist, so (0.94, 0.1)
        // becomes about (0.83, 0.18).
        web.positions.push_back(glm::mix((kTips[i] + kTips[i + 1]) / 2.0f, kWrist, 0.22f));
        web.positions.push_back(kTips[i + 1]);
    }
    // Eight vertices give six triangles, each joining the wrist to two neighbours along the hem.
    for (std::uint32_t i = 1; i + 1 < web.positions.size(); ++i) web.indices.insert(web.indices.end(), {0, i, i + 1});
    m.Mesh(std::move(web), skin);
}

void Bat(ModelBuilder& m) {
    const auto small = m.At({}, {}, 0.88f);
    Webbed(m, 0x40307E, kViolet);
}

void Leaf(ModelBuilder& m) {
    for (float degrees : {32.0f, -14.0f}) {
        const float length = degrees > 0 ? 1 : 0.72f;
        const auto leaf = m.At({}, {0, 0, degrees}, length);
        m.Ellipsoid({0.5f, 0, 0}, {0.42f, 0.22f, 0.03f}, degrees > 0 ? 0x4FD04A : 0x9BE85A);
        m.Part(Primitive::Cone, {0.92f, 0, 0}, {0.3f, 0.32f, 0.04f}, degrees > 0 ? 0x4FD04A : 0x9BE85A, 0, {0, 0, -90});
        m.Rod({}, {0.85f, 0, 0}, 0.036f, 0x2A9F3B);
    }
}

void Dragon(ModelBuilder& m) {
    const auto large = m.At({}, {0, 0, 6}, 1.12f);
    Webbed(m, 0x1FA890, 0xFFB84D);
    m.Cone({0.47f, 0.6f, 0}, 0.06f, 0.24f, kCream);
    // The arm rises at 45 degrees, so stepping -0.06 in x and +0.06 in y moves each spike square
    // off it.
    for (float along : {0.17f, 0.31f}) m.Cone({along - 0.06f, along + 0.06f, 0}, 0.045f, 0.13f, kCream, {0, 0, 45});
}

void Crystal(ModelBuilder& m) {
    constexpr std::uint32_t kTints[] = {0x9BE9FF, 0xD0B8FF, 0x5CD8FF};
    for (int i = 0; i < 3; ++i) {
        const float length = 0.95f - i * 0.17f;
        const auto shard = m.At({}, {0, 0, 40 - i * 30});
        // Each shard begins 0.12 from the hinge whatever its length; the turn lays the gem's long
        // y axis along x.
        m.Part(Primitive::Gem, {0.12f + length / 2, 0, 0}, {0.34f, length, 0.14f}, kTints[i], 0, {0, 0, -90});
    }
}

void Rocket(ModelBuilder& m) {
    const auto swept = m.At({}, {0, 0, 12});
    m.Box({0.45f, 0, 0}, {0.9f, 0.3f, 0.07f}, kSnow, 0.035f);
    m.Box({0.42f, 0, 0}, {0.14f, 0.31f, 0.085f}, kSky, 0.03f);
    m.Capsule({0.88f, 0.02f, 0}, 0.1f, 0.5f, kSteel);
    m.Cone({0.88f, 0.29f, 0}, 0.095f, 0.18f, kCoral);
    m.Cone({0.88f, -0.35f, 0}, 0.08f, 0.28f, {kLemon, Pattern::Glow, kOrange}, {180, 0, 0});
}

void Phoenix(ModelBuilder& m) {
    for (int i = 0; i < 4; ++i) {
        const float length = 1.25f - i * 0.17f;
        Plume(m, 44 - i * 22, length, 0.22f, {kOrange, Pattern::Glow, 0xFF5F3C});
        Plume(m, 44 - i * 22, length * 0.66f, 0.17f, {0xFFF08A, Pattern::Glow, kGold}, 0.055f);
    }
}

struct WingKind {
    const char* name;
    void (*sculpt)(ModelBuilder&);
    float beatSeconds;
    float beatDegrees;
    Color trail = kClear;
};

constexpr WingKind kWings[] = {
    {"feather", Feather, 1.1f, 17},     {"butterfly", Butterfly, 0.6f, 22}, {"bat", Bat, 0.55f, 19},
    {"leaf", Leaf, 1.3f, 13},           {"dragon", Dragon, 1.4f, 19},       {"crystal", Crystal, 2, 9, 0x9BE9FF},
    {"rocket", Rocket, 1.6f, 4, kSnow}, {"phoenix", Phoenix, 1, 18, kGold},
};

void BuildWings(SceneObject& pair, const WingKind& kind) {
    AddBonePair(pair, "Wing", {0.08f, 0, -0.12f}, kind.sculpt);
    if (kind.trail.a > 0) {
        for (SceneObject* wing : pair.Children()) {
            wing->AddChild("FlyTrail", Vec3{glm::sign(wing->LocalPosition().x) * 0.9f, 0.2f, 0})
                .Add<TrailRenderer>({.time = 0.25f, .width = 0.1f, .colors = {kind.trail, kind.trail.WithAlpha(0)}});
        }
    }
    // The name order fixes the indexes: pose[0] is the left wing and pose[1] the right.
    Loop(pair, {"LeftWing", "RightWing"}, kind.beatSeconds, [beat = kind.beatDegrees](Pose pose, float phase) {
        // The yaw swings from 8 to 8 + 2 * beat degrees, so 8 to 42 for the feather wing, and
        // never folds past 8. The roll follows a fifth of a cycle late.
        pose[1].turn = {0, 8 + beat * (1 + Swing(phase)), 0.35f * beat * Swing(phase, 1, 0.2f)};
        // Needs pose[1] set first; x is zero, so negating the whole turn mirrors it.
        pose[0].turn = -pose[1].turn;
    });
    pair.Add<PlayerWingVisual>();
}

}  // namespace

void RegisterWings() {
    for (const WingKind& kind : kWings) {
        RegisterItem(fmt::format("wings/{}", kind.name), [&kind](SceneObject& pair) { BuildWings(pair, kind); },
                     {.yaw = 10, .pitch = 6});
    }
}

}  // namespace Models
