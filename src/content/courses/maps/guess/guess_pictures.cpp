/*
 * Sculpts twelve small models out of simple shapes and pairs each with a sound clip, for a game
 * that asks which picture a sound belongs to. The sculpting functions share one signature, so a
 * table can hold them as plain pointers beside the name of the sound. GuessPictures walks that
 * table, has an icon made of each model with the same size and angles, looks up the clip and moves
 * the finished list into its result. A new subject takes a function, a row in the table and a
 * sound of that name.
 */
#include "content/courses/maps/guess/guess_pictures.h"

#include <fmt/format.h>

#include "content/models/pets/companions.h"
#include "content/models/rig.h"
#include "content/sounds/sounds.h"

namespace {

using namespace Models;

constexpr Color kScarlet = 0xFF4F5A;
constexpr Color kCharcoal = 0x3A3060;

// Each is seen from +z, where +x is on the left.

void Bell(ModelBuilder& m) {
    m.Capsule({0, 0.1f, 0}, 0.45f, 1.15f, kGold);
    m.Cone({0, 0.05f, 0}, 0.72f, 1.1f, kGold);
    m.Torus({0, -0.46f, 0}, 0.64f, 0.1f, 0xFFE265);
    m.Sphere({0, -0.66f, 0.1f}, 0.18f, 0xE88A1C);
    m.Torus({0, 0.76f, 0}, 0.13f, 0.05f, 0xE88A1C, {90, 0, 0});
}

void Drum(ModelBuilder& m) {
    m.Cylinder({}, 0.7f, 0.7f, {kScarlet, Pattern::Waffle, kCream, 1.6f}, 0.02f);
    m.Cylinder({0, 0.34f, 0}, 0.68f, 0.08f, kCream, 0.02f);
    for (const float y : kSides) m.Torus({0, y * 0.35f, 0}, 0.7f, 0.07f, kGold);
    m.Mirror([&] {
        m.Rod({0.85f, 1, 0}, {0.2f, 0.55f, 0.1f}, 0.045f, 0xA8683C);
        m.Sphere({0.18f, 0.54f, 0.1f}, 0.11f, kSky);
    });
}

void Siren(ModelBuilder& m) {
    m.Cylinder({0, -0.42f, 0}, 0.62f, 0.26f, kCharcoal);
    m.Capsule({0, 0, 0}, 0.46f, 1.06f, kScarlet);
    // Fills out the rounded lower end of the capsule, so that just its top reads as a dome.
    m.Cylinder({0, -0.18f, 0}, 0.46f, 0.4f, kScarlet, 0);
    m.Ellipsoid({0, 0.03f, 0.38f}, {0.17f, 0.22f, 0.1f}, Material::Glow(0xFFF6B0));
    for (int i = -2; i <= 2; ++i) {
        // The rays stand at -76, -38, 0, 38 and 76 degrees. The frame that At gives lasts as long
        // as the variable, so it must have a name, and it ends with the pass; otherwise the turns
        // would add up.
        const auto ray = m.At({}, {0, 0, i * 38});
        // For i = -1 the remainder is -1, which still counts as true, so -1 and 1 are blue and -2,
        // 0 and 2 orange.
        m.Capsule({0, 0.85f, 0}, 0.06f, 0.32f, i % 2 ? 0x2E9BF5 : kOrange);
    }
}

void Bird(ModelBuilder& m) {
    m.Ellipsoid({}, {0.58f, 0.46f, 0.4f}, 0x38A8FF, {0, 0, -20});
    m.Ellipsoid({-0.14f, -0.1f, 0.06f}, {0.42f, 0.35f, 0.35f}, kCream);
    m.Sphere({-0.4f, 0.45f, 0}, 0.34f, 0x38A8FF);
    m.Cone({-0.84f, 0.45f, 0}, 0.11f, 0.3f, kOrange, {0, 0, 90});
    m.Sphere({-0.48f, 0.52f, 0.29f}, 0.065f, kPupil);
    m.Ellipsoid({0.16f, 0.04f, 0.35f}, {0.38f, 0.2f, 0.1f}, 0x2070D8, {0, 0, 12});
    m.Ellipsoid({0.72f, 0.1f, 0}, {0.36f, 0.11f, 0.12f}, 0x2070D8, {0, 0, 28});
    for (const float x : kSides) m.Rod({x * 0.1f, -0.4f, 0}, {x * 0.1f, -0.64f, 0}, 0.035f, kOrange);
    m.Rod({-0.6f, -0.68f, 0}, {0.6f, -0.68f, 0}, 0.06f, 0xA8683C);
}

void Clock(ModelBuilder& m) {
    m.Cylinder({}, 0.75f, 0.24f, kSnow, 0.05f, {90, 0, 0});
    m.Torus({}, 0.75f, 0.15f, 0x1FC7C0, {90, 0, 0});
    for (int hour = 0; hour < 12; ++hour) {
        const auto mark = m.At({}, {0, 0, hour * 30});
        // Hours 0, 3, 6 and 9 leave no remainder and get the larger mark.
        m.Sphere({0, 0.5f, 0.12f}, hour % 3 ? 0.03f : 0.055f, kCharcoal);
    }
    // With +x on the left, this short hand points 54 degrees left of the top and the long one 54
    // degrees right of it, which reads as about nine minutes past ten.
    m.Rod({0, 0, 0.15f}, {0.22f, 0.16f, 0.15f}, 0.05f, kCharcoal);
    m.Rod({0, 0, 0.15f}, {-0.33f, 0.24f, 0.15f}, 0.04f, kCharcoal);
    m.Sphere({0, 0, 0.17f}, 0.075f, kScarlet);
}

/// A car, for its horn.
void Car(ModelBuilder& m) {
    m.Box({}, {1.8f, 0.52f, 0.8f}, kScarlet, 0.2f);
    m.Box({0.1f, 0.36f, 0}, {1.05f, 0.62f, 0.72f}, kScarlet, 0.24f);
    for (const float x : kSides) {
        m.Box({0.1f + x * 0.21f, 0.4f, 0.33f}, {0.34f, 0.28f, 0.1f}, 0xBFF2FF, 0.05f);
        // One cylinder makes the wheels of both sides: 0.9 long through a body 0.8 deep, it stands
        // out by 0.05 at either end.
        m.Cylinder({x * 0.52f, -0.26f, 0}, 0.25f, 0.9f, kCharcoal, 0.08f, {90, 0, 0});
        m.Sphere({x * 0.52f, -0.26f, 0.39f}, 0.12f, kSnow);
    }
    m.Sphere({-0.84f, 0.06f, 0.26f}, 0.12f, Material::Glow(kLemon));
    for (int i = 0; i < 3; ++i) {
        // The strokes fan out at 15, 47 and 79 degrees, from upright towards -x, where the car has
        // its front.
        const auto toot = m.At({-0.65f, 0.25f, 0}, {0, 0, 15 + i * 32});
        m.Capsule({0, 0.5f, 0}, 0.045f, 0.26f, kOrange);
    }
}

void Phone(ModelBuilder& m) {
    m.Box({0, -0.15f, 0}, {1.2f, 0.85f, 0.7f}, kViolet, 0.25f);
    m.Cylinder({0, -0.15f, 0.36f}, 0.32f, 0.08f, kSnow, 0.03f, {90, 0, 0});
    for (int i = 0; i < 8; ++i) {
        const auto hole = m.At({0, -0.15f, 0.39f}, {0, 0, i * 45});
        m.Sphere({0, 0.21f, 0}, 0.05f, kCharcoal);
    }
    m.Rod({-0.55f, 0.6f, 0}, {0.55f, 0.6f, 0}, 0.14f, kLilac);
    m.Mirror([&] { m.Cylinder({0.62f, 0.46f, 0}, 0.26f, 0.34f, kLilac, 0.13f, {0, 0, -14}); });
}

void Train(ModelBuilder& m) {
    m.Cylinder({-0.28f, 0.1f, 0}, 0.34f, 1.05f, 0x30B860, 0.12f, {0, 0, 90});
    m.Box({0.48f, 0.28f, 0}, {0.64f, 0.95f, 0.72f}, kScarlet, 0.08f);
    m.Box({0.48f, 0.45f, 0.34f}, {0.34f, 0.3f, 0.08f}, 0xBFF2FF, 0.04f);
    m.Box({0.48f, 0.8f, 0}, {0.84f, 0.12f, 0.84f}, kCharcoal, 0.05f);
    m.Cone({-0.52f, 0.52f, 0}, 0.22f, 0.5f, kCharcoal, {180, 0, 0});
    for (int i = 0; i < 3; ++i) {
        // The wheels are at x = -0.55, -0.03 and 0.49, so the larger third one comes under the
        // cab.
        m.Cylinder({-0.55f + i * 0.52f, -0.32f, 0}, i == 2 ? 0.3f : 0.22f, 0.84f, kGold, 0.05f, {90, 0, 0});
        // The puffs go back from the funnel, higher and larger one by one: radius 0.12, 0.15,
        // 0.18.
        m.Sphere({-0.5f + i * 0.22f, 0.92f + i * 0.13f, 0}, 0.12f + i * 0.03f, kSteel);
    }
}

void Water(ModelBuilder& m) {
    m.Sphere({}, 0.52f, 0x38A8FF);
    m.Cone({0, 0.62f, 0}, 0.47f, 0.84f, 0x38A8FF);
    m.Ellipsoid({0.22f, 0.05f, 0.44f}, {0.07f, 0.15f, 0.05f}, Material::Glow(kSnow), {0, 25, 0});
    for (const float radius : {0.55f, 0.9f}) m.Torus({0, -0.72f, 0}, radius, 0.05f, kSky);
}

void Piano(ModelBuilder& m) {
    // Held to the end of the function, so that the body and the keys lean together.
    const auto tilted = m.At({}, {45, 0, 0});
    m.Box({0, 0, -0.12f}, {1.9f, 0.3f, 1.35f}, kCharcoal, 0.1f);
    for (int i = 0; i < 7; ++i) {
        m.Box({-0.75f + i * 0.25f, 0.14f, 0.05f}, {0.22f, 0.14f, 0.92f}, kSnow, 0.03f);
        // A black key sits halfway between white key i and the next, as at -0.625 between -0.75
        // and -0.5. Leaving out 3 gives groups of three and two, which from the left read as two
        // and three, an octave from C to B. After 6 there is no next key.
        if (i != 3 && i != 6) m.Box({-0.625f + i * 0.25f, 0.22f, -0.15f}, {0.14f, 0.14f, 0.55f}, kPupil, 0.03f);
    }
}

void Cat(ModelBuilder& m) { m.Add(CompanionFigure("kitten")); }

void Frog(ModelBuilder& m) {
    m.Ellipsoid({}, {0.72f, 0.52f, 0.55f}, 0x56CC4A);
    m.Slice({0, -0.02f, 0.5f}, 0.3f, 0.12f, 0x7A2340, 0.04f, {10, 0, 0});
    m.Mirror([&] {
        m.Sphere({0.36f, 0.48f, 0.12f}, 0.26f, 0x56CC4A);
        m.Sphere({0.36f, 0.5f, 0.22f}, 0.19f, kSnow);
        m.Sphere({0.35f, 0.5f, 0.36f}, 0.09f, kPupil);
        m.Ellipsoid({0.7f, -0.28f, 0}, {0.22f, 0.32f, 0.3f}, 0x3BA840, {0, 0, -25});
        m.Ellipsoid({0.42f, -0.52f, 0.35f}, {0.24f, 0.08f, 0.2f}, 0x3BA840);
    });
}

struct Subject {
    std::string_view sound;
    void (*sculpt)(ModelBuilder&);
};

// The name is that of the sound, not of the thing shown: "horn" goes with the car.
constexpr Subject kSubjects[] = {{"bell", Bell},   {"drum", Drum},   {"siren", Siren}, {"bird", Bird},
                                 {"clock", Clock}, {"horn", Car},    {"phone", Phone}, {"train", Train},
                                 {"water", Water}, {"piano", Piano}, {"cat", Cat},     {"frog", Frog}};

}  // namespace

ImageGuessSO GuessPictures() {
    std::vector<ImageGuessData> pictures;
    for (const Subject& subject : kSubjects) {
        // Capturing by reference holds even if the model is made after this loop, since it refers
        // to an element of the static table and not to a local copy.
        pictures.push_back({.image = Sprite::Icon([&subject] { return MakeModel(subject.sculpt); },
                                                  {.size = {256, 256}, .yaw = 8, .pitch = 14, .outline = 5}),
                            .audioClip = Sounds::Clip(fmt::format("sounds/guess/{}", subject.sound))});
    }
    return ImageGuessSO(std::move(pictures));
}
