/*
 * Builds headless pet bodies for two and four legs from a table of measurements and sculpting
 * functions, and registers a body template and an icon for each row. One builder turns a row into
 * a tree of named bones and returns the mounts for a head and for shoes. The template hands those
 * mounts to PetModelManager, while the icon puts a mascot head straight onto the head mount and
 * strikes a pose. Bones are found again by name, so the names used here have to agree with those
 * the animations and lookups expect.
 */
#include "content/models/pets/evolution_pets.h"

#include "content/models/registration.h"
#include "content/models/runner/runner.h"
#include "content/models/runner/skins.h"
#include "player/body/pet_model_manager.h"

namespace Models {
namespace {

constexpr float kHeadScale = 0.82f;

/// A creature without a head. Places are measured from its spine, which is `spineHeight` above the ground; limbs are
/// the right ones.
struct Creature {
    const char* name;
    // Decides what the shoulder pair becomes: arms on two legs, or a second pair of legs with shoe
    // mounts on four.
    Gait gait = Gait::TwoLegs;
    float spineHeight;
    Vec3 neck;
    Vec3 shoulder;
    // Also serves as an offset from the hips, because the spine bone sits exactly on them.
    Vec3 hip;
    Vec3 back;  ///< Where wings are worn.
    // Where the tail bone is attached, so it matters only when there is a tail.
    Vec3 rump;
    Color legs;
    void (*torso)(ModelBuilder&);
    void (*arm)(ModelBuilder&) = nullptr;  ///< On two legs.
    // Optional on either gait; on four legs it is sculpted onto the front legs too. Having one
    // also makes the leg below it thicker.
    void (*thigh)(ModelBuilder&) = nullptr;
    void (*tail)(ModelBuilder&) = nullptr;
};

// The front patch is three quarters of the body's size but pushed forward by 0.32 of its depth, so
// it reaches 0.32 + 0.75 = 1.07 depths and shows 7% beyond the coat.
void Belly(ModelBuilder& m, Vec3 radii, const Material& coat, const Material& front) {
    m.Ellipsoid({}, radii, coat);
    m.Ellipsoid({0, -0.04f, radii.z * 0.32f}, radii * 0.75f, front);
}

void Paw(ModelBuilder& m, Color arm, Color paw) {
    m.Capsule({0, -0.14f, 0}, 0.085f, 0.36f, arm);
    m.Sphere({0, -0.32f, 0}, 0.105f, paw);
}

/// Feathers or ribs fanned out from each shoulder blade.
void FoldedWings(ModelBuilder& m, Color first, Color second, float length) {
    m.Mirror([&] {
        for (int i = 0; i < 3; ++i) {
            // The named object keeps the transform in force until the end of the loop body. Yaw
            // and roll run 42/44, 50/22 and 58/0 degrees, which spreads the three feathers from
            // raised to level.
            const auto feather = m.At({0.3f, 0.16f, 0.05f}, {0, 42 + i * 8, 44 - i * 22});
            // Each feather is shorter than the one before: for a length of 1 the half-lengths are
            // 0.55, 0.48 and 0.41 around a centre at 0.45, so the first overlaps the shoulder
            // blade and all start close to it.
            m.Ellipsoid({length * 0.45f, 0, 0}, {length * (0.55f - i * 0.07f), 0.12f, 0.04f}, i % 2 ? second : first);
        }
    });
}

// The sculpting functions are lambdas without captures, which lets them be stored as plain
// function pointers in a constexpr table. Designated initialisers must follow the order in which
// the members are declared, and members left out take their defaults, so a row without a tail or
// thigh has a null pointer there.
constexpr Creature kCreatures[] = {
    {.name = "chick",
     .spineHeight = 0.56f,
     .neck = {0, 0.26f, 0.03f},
     .shoulder = {0.36f, 0.14f, 0},
     .hip = {0.18f, -0.2f, 0},
     .back = {0, 0.08f, -0.36f},
     .rump = {0, -0.05f, -0.34f},
     .legs = kOrange,
     .torso =
         [](ModelBuilder& m) {
             Belly(m, {0.43f, 0.37f, 0.41f}, kLemon, 0xFFF3B0);
             // The dotted shell is 0.01 wider and deeper than the body and sits 0.14 lower, so it
             // covers the lower part while the coat shows above it.
             m.Ellipsoid({0, -0.14f, 0}, {0.44f, 0.25f, 0.42f}, {kSnow, Pattern::Dots, 0xBFE8FF, 5});
         },
     .arm =
         [](ModelBuilder& m) {
             m.Ellipsoid({0.03f, -0.17f, 0}, {0.06f, 0.23f, 0.16f}, kGold);
         },
     .tail =
         [](ModelBuilder& m) {
             for (float roll : {-32.0f, 0.0f, 32.0f}) {
                 const auto feather = m.At({}, {-50, roll, 0});
                 m.Ellipsoid({0, 0.15f, 0}, {0.07f, 0.18f, 0.045f}, roll == 0 ? kOrange : kGold);
             }
         }},
    {.name = "frog",
     .spineHeight = 0.55f,
     .neck = {0, 0.22f, 0.08f},
     .shoulder = {0.38f, 0.14f, 0.1f},
     .hip = {0.36f, -0.14f, -0.04f},
     .back = {0, 0.1f, -0.36f},
     .legs = 0x4FC04A,
     .torso =
         [](ModelBuilder& m) {
             Belly(m, {0.47f, 0.35f, 0.42f}, {0x62D85A, Pattern::Dots, 0x2FA848, 3.5f}, 0xEFFFD8);
         },
     .arm =
         [](ModelBuilder& m) {
             m.Capsule({0, -0.14f, 0}, 0.065f, 0.36f, 0x62D85A);
             // The middle toe hangs at -0.36 and the outer two at -0.36 + 0.08 / 2 = -0.32, which
             // rounds off the hand.
             for (float z : {-0.08f, 0.0f, 0.08f}) m.Sphere({0, -0.36f + std::abs(z) / 2, z}, 0.055f, kOrange);
         },
     .thigh =
         [](ModelBuilder& m) {
             m.Ellipsoid({0.07f, 0.02f, 0}, {0.16f, 0.2f, 0.27f}, 0x4FC04A, {-25, 25, 0});
         }},
    {.name = "bunny",
     .spineHeight = 0.66f,
     .neck = {0, 0.32f, 0.02f},
     .shoulder = {0.3f, 0.2f, 0.04f},
     .hip = {0.23f, -0.24f, 0},
     .back = {0, 0.16f, -0.3f},
     .rump = {0, -0.16f, -0.34f},
     .legs = 0xFFF0F6,
     .torso =
         [](ModelBuilder& m) {
             Belly(m, {0.38f, 0.43f, 0.36f}, 0xFFF0F6, 0xFFB8D8);
             // A collar centred on the neck point, where the head will join; move the two
             // together.
             m.Torus({0, 0.32f, 0.02f}, 0.23f, 0.07f, kLilac);
         },
     .arm = [](ModelBuilder& m) { Paw(m, 0xFFF0F6, 0xFFB8D8); },
     .thigh =
         [](ModelBuilder& m) {
             m.Ellipsoid({0.03f, 0, 0}, {0.17f, 0.21f, 0.23f}, 0xFFF0F6);
         },
     .tail =
         [](ModelBuilder& m) {
             m.Sphere({0, 0, -0.08f}, 0.19f, 0xFFB8D8);
         }},
    {.name = "kangaroo",
     .spineHeight = 0.8f,
     .neck = {0, 0.42f, 0.05f},
     .shoulder = {0.28f, 0.27f, 0.08f},
     .hip = {0.26f, -0.3f, -0.02f},
     .back = {0, 0.22f, -0.3f},
     .rump = {0, -0.3f, -0.22f},
     .legs = 0xD88A48,
     .torso =
         [](ModelBuilder& m) {
             Belly(m, {0.39f, 0.53f, 0.38f}, 0xE89C58, kCream);
             m.Slice({0, -0.08f, 0.33f}, 0.24f, 0.16f, kBiscuit, 0.07f, {8, 0, 0});
             m.Star({0, -0.03f, 0.38f}, 0.13f, kGold);
         },
     .arm = [](ModelBuilder& m) { Paw(m, 0xE89C58, 0xA8683C); },
     .thigh =
         [](ModelBuilder& m) {
             m.Ellipsoid({0.04f, 0, 0}, {0.18f, 0.27f, 0.26f}, 0xD88A48, {-15, 0, 0});
         },
     .tail =
         [](ModelBuilder& m) {
             // Tipping the cone by 100 degrees points it backwards and slightly down; the dragon's
             // 84 degrees leaves its tip slightly raised instead.
             m.Cone({0, -0.08f, -0.42f}, 0.19f, 0.95f, 0xD88A48, {-100, 0, 0});
         }},
    {.name = "griffin",
     .gait = Gait::FourLegs,
     .spineHeight = 0.7f,
     .neck = {0, 0.36f, 0.3f},
     .shoulder = {0.24f, -0.14f, 0.3f},
     .hip = {0.25f, -0.14f, -0.36f},
     .back = {0, 0.36f, -0.06f},
     .rump = {0, 0.08f, -0.56f},
     .legs = 0xF0A830,
     .torso =
         [](ModelBuilder& m) {
             m.Ellipsoid({0, 0, -0.06f}, {0.37f, 0.33f, 0.58f}, 0xFFC24A);
             m.Ellipsoid({0, 0.12f, 0.29f}, {0.37f, 0.37f, 0.32f}, kSnow);
             // The wings are part of the torso, so they move with the spine and have no bones of
             // their own.
             FoldedWings(m, kSnow, 0x9BD8FF, 0.75f);
         },
     .thigh =
         [](ModelBuilder& m) {
             m.Ellipsoid({0.02f, 0, 0}, {0.15f, 0.24f, 0.2f}, 0xF0A830);
         },
     .tail =
         [](ModelBuilder& m) {
             m.Rod({}, {0, 0.25f, -0.3f}, 0.045f, 0xF0A830);
             m.Ellipsoid({0, 0.34f, -0.36f}, {0.11f, 0.17f, 0.11f}, 0xA8683C, {-35, 0, 0});
         }},
    {.name = "dragon",
     .gait = Gait::FourLegs,
     .spineHeight = 0.74f,
     .neck = {0, 0.56f, 0.38f},
     .shoulder = {0.3f, -0.16f, 0.3f},
     .hip = {0.31f, -0.16f, -0.38f},
     .back = {0, 0.42f, -0.04f},
     .rump = {0, -0.02f, -0.52f},
     .legs = 0x7448E0,
     .torso =
         [](ModelBuilder& m) {
             m.Ellipsoid({0, 0, -0.06f}, {0.43f, 0.38f, 0.62f}, kViolet);
             // The head mount is 0.56 above the spine but the body reaches only 0.38, so this rod
             // forms the neck that fills the gap.
             m.Rod({0, 0.1f, 0.28f}, {0, 0.5f, 0.38f}, 0.24f, kViolet);
             m.Ellipsoid({0, 0.1f, 0.4f}, {0.24f, 0.38f, 0.22f}, {kLemon, Pattern::Bands, kGold, 7});
             // Spikes follow the falling line of the back: heights 0.45, 0.42 and 0.33, leaning
             // back by 0, 18 and 36 degrees.
             for (int i = 0; i < 3; ++i)
                 m.Cone({0, 0.45f - i * i * 0.03f, -0.06f - i * 0.2f}, 0.1f, 0.24f, kMint, {-i * 18, 0, 0});
             FoldedWings(m, kMint, 0x30C0B0, 1);
         },
     .thigh =
         [](ModelBuilder& m) {
             m.Ellipsoid({0.03f, 0, 0}, {0.18f, 0.26f, 0.23f}, 0x7448E0);
         },
     .tail =
         [](ModelBuilder& m) {
             m.Cone({0, 0.02f, -0.38f}, 0.22f, 0.9f, kViolet, {-84, 0, 0});
             m.Part(Primitive::Gem, {0, 0.08f, -0.88f}, {0.32f, 0.34f, 0.1f}, kMint, 0, {96, 0, 0});
         }},
};

/// Returns the places on the ground, left then right, where its shoes go.
std::array<SceneObject*, 2> AddLegs(SceneObject& parent, const std::string& name, Vec3 at, const Creature& creature) {
    // The joint's height above the ground, since a joint below the spine has a negative y: the
    // chick's hip gives 0.56 - 0.2 = 0.36.
    const float length = creature.spineHeight + at.y;
    AddBonePair(parent, name, at, [&](ModelBuilder& m) {
        if (creature.thigh) creature.thigh(m);
        // The rod stops 0.12 above the ground, inside the foot, whose underside is at 0.08 - 0.07
        // = 0.01.
        m.Rod({}, {0, 0.12f - length, 0}, creature.thigh ? 0.09f : 0.055f, creature.legs);
        m.Ellipsoid({0, 0.08f - length, 0.06f}, {0.115f, 0.07f, 0.17f}, creature.legs);
    });
    // Relies on AddBonePair naming its bones with "Left" and "Right" in front of the given name,
    // such as "LeftLeg". The mount is a child of the bone, so a shoe swings with the leg.
    const auto mount = [&](const char* side) {
        return &parent.Find(side + name)->AddChild("Point_Shoe", Vec3{0, -length, 0});
    };
    return {mount("Left"), mount("Right")};
}

// Leaves the head off and returns mounts that refer to objects inside the figure, so they are of
// use only while that figure exists.
PetModelManager::Settings BuildCreature(SceneObject& figure, const Creature& creature) {
    // Center is raised by this much and Hips lowered by the same, so the spine ends at its own
    // height: 0.81 - 0.25 = 0.56 for the chick. Turning Center therefore swings the body about a
    // point above the spine.
    constexpr float kCenterAboveSpine = 0.25f;
    SceneObject& hips = figure.AddChild("Root")
                            .AddChild("Center", Vec3{0, creature.spineHeight + kCenterAboveSpine, 0})
                            .AddChild("Hips", Vec3{0, -kCenterAboveSpine, 0});
    SceneObject& spine = AddBone(hips, "Spine", {}, creature.torso);
    spine.AddChild("Point_Spine_Back", creature.back);
    if (creature.tail) AddBone(spine, "Tail", creature.rump, creature.tail);

    PetModelManager::Settings mounts;
    mounts.pointHead = spine.AddChild("Head", creature.neck).AddChild("Point_Head").SetLocalScale(kHeadScale);
    // Left and right are appended together, so equal indices belong to one pair; the hind pair
    // comes first.
    const auto addLegs = [&](const char* name, Vec3 at) {
        const auto [left, right] = AddLegs(hips, name, at, creature);
        mounts.pointLegsLeft.emplace_back(left);
        mounts.pointLegsRight.emplace_back(right);
    };
    addLegs("Leg", creature.hip);
    if (creature.gait == Gait::FourLegs) {
        // Front legs hang from the hips like the hind ones, whereas arms hang from the spine and
        // follow its movement.
        addLegs("Arm", creature.shoulder);
    } else {
        AddBonePair(spine, "Arm", creature.shoulder, creature.arm);
    }
    return mounts;
}

Model Portrait(const Creature& creature) {
    return Still([&](SceneObject& figure) {
        BuildMascotHead(*BuildCreature(figure, creature).pointHead, Skins().front().look);
        Strike(figure, *RunnerAnimations(creature.gait), "Idle", 0);
    });
}

}  // namespace

void RegisterEvolutionPets() {
    for (const Creature& creature : kCreatures) {
        const std::string path = fmt::format("evolution/{}", creature.name);
        // Capturing the row by reference is sound because the table has static storage and
        // outlives the stored function.
        RegisterTemplate(path + "/body", [&creature](SceneObject& figure) {
            const PetModelManager::Settings mounts = BuildCreature(figure, creature);
            MakeRunner(figure, creature.gait);
            figure.Add<PetModelManager>(mounts);
        });
        RegisterIcon(path + "/icon", [&creature] { return Portrait(creature); }, {.yaw = 34, .pitch = 8});
    }
}

}  // namespace Models
