/*
 * Supplies the look of an outdoor gallery as a Theme: colours for sky and floor, plus one function
 * for each kind of decoration. The functions get a Site, or a builder and a Footing, and draw into
 * its model; where something has to move, they add child objects instead. The site's index chooses
 * the variant, so kinds alternate in a fixed pattern, while its generator varies only sizes,
 * tilts, skins and speeds. Plinths return the height of their top, and what stands on them is
 * placed by it.
 */
#include "content/courses/maps/guess/gallery_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/kit/nearby_only.h"
#include "content/models/items/pickups.h"
#include "content/models/props/props.h"
#include "content/models/runner/runner_animations.h"
#include "content/models/runner/skins.h"
#include "course/decor/float_swing.h"
#include "course/visibility/animator_visibility.h"
#include "engine/animation/animator.h"

namespace {

using namespace Models;
using Role = Footing::Role;

constexpr Color kMarble = 0xFFF6EC;
constexpr Color kVelvet = 0x8A5CF0;
constexpr float kAudienceSeenFrom = 48;

Color Paler(Color color, float amount = 0.5f) { return Mix(color, kWhite, amount); }

void Ripples(ModelBuilder& m, Vec3 at, float radius) {
    const auto there = m.At(at);
    Props::Ripples(m, radius, 0xD0F4FF, 0x80D0FF);
}

void Stagecraft(ModelBuilder& m, const Footing& f) {
    // Footings other than pads and decks get one plain slab in their own colour, with ripples only
    // where a stem was drawn.
    if (f.role != Role::Pad && f.role != Role::Deck) {
        FootingLayer(m, f, 0, f.depth, 0, f.color, 0.22f);
        if (FootingStem(m, f, 0, 0.6f, kMarble)) Ripples(m, kUp * -f.drop, 0.6f);
        return;
    }
    const bool isPad = f.role == Role::Pad;
    // Pads keep their own colour, while decks share the velvet one.
    const Color top = isPad ? f.color : kVelvet;
    FootingLayer(m, f, 0, 0.6f, 0, isPad ? kMarble : Color(kGold), 0.24f);
    FootingLayer(m, f, 0.025f, 0.1f, 0.3f, {Paler(top, 0.2f), Pattern::Checker, Paler(top, 0.5f), 0.9f}, 0.03f);
    FootingLayer(m, f, -0.5f, f.depth - 0.3f, 0.12f, {kVelvet, Pattern::Stripes, Paler(kVelvet, 0.25f), 0.8f}, 0.1f);
    // Lamps stand only on decks at least 8 m wide. On one of 10 m the posts are at 4.65 to either
    // side.
    if (isPad || f.size.x < 8) return;
    m.Mirror([&] {
        const Vec3 foot{f.size.x / 2 - 0.35f, 0, 0};
        m.Cylinder(foot + kUp * 0.9f, 0.1f, 1.8f, kGold, 0);
        m.Sphere(foot + kUp * 2.0f, 0.32f, {0xFFFBD8, Pattern::Glow, kLemon});
    });
}

/// Gives the height of its top.
float Plinth(ModelBuilder& m, float radius, float height, Color color) {
    // The shaft starts 0.2 below the ground and stops 0.2 below the top, inside the cap. For that
    // the cap's thickness, a fifth of the radius, must exceed 0.2, so the radius has to be more
    // than 1.
    m.Cylinder(kUp * (height / 2 - 0.2f), radius * 0.88f, height,
               {kMarble, Pattern::Bands, Paler(color), 1.6f / radius}, 0);
    m.Cylinder(kUp * (height - radius * 0.1f), radius, radius * 0.2f, color, radius * 0.09f);
    return height;
}

/// An abstract on an easel, 5 m tall.
void Painting(ModelBuilder& m, int number) {
    const Color ground = kCandy[number % 5];
    // Two places further round the same five colours, so the figure never takes the ground's
    // entry.
    const Color figure = kCandy[(number + 2) % 5];
    m.Mirror([&] { m.Rod({1.2f, 0, 0}, {0.3f, 4.8f, 0.4f}, 0.1f, 0xC98850); });
    const auto canvas = m.At({0, 3, -0.05f}, {5, 0, 0});
    m.Box({}, {3.4f, 2.7f, 0.26f}, kGold, 0.12f);
    // Its front is at -0.16 and the frame's at -0.13, so the canvas stands just proud of the gold.
    // The figure is centred on that front and sinks half into it.
    m.Box({0, 0, -0.06f}, {2.9f, 2.2f, 0.2f},
          {ground, number % 2 ? Pattern::Stripes : Pattern::Dots, Paler(ground), 1.2f}, 0.03f);
    const Primitive shapes[] = {Primitive::Heart, Primitive::Star, Primitive::Sphere};
    m.Part(shapes[number % 3], {0, 0, -0.16f}, {1.6f, 1.6f, 0.4f}, figure);
}

void Audience(Site& site, float ground) {
    SceneObject& crowd = AddNearbyOnly(site.object, kAudienceSeenFrom);
    // Fans on either side of the course turn by opposite angles, so that both crowds face it.
    const float towardsCourse = site.object.Position().x < 0 ? 125 : -125;
    for (const float x : kSides) {
        SceneObject& fan =
            crowd.AddChild("Fan", {x * 0.95f, ground, 0}).SetLocalEuler({0, towardsCourse, 0}).SetLocalScale(1.15f);
        BuildMascot(fan, site.random.Pick(Skins()).look);
        // Slightly different speeds keep the fans from moving in step.
        fan.Add<Animator>({.set = RunnerAnimations(), .speed = site.random.Range(0.8f, 1.1f)})
            .Play(x < 0 ? "Cheer" : "Wave");
        fan.Add<AnimatorVisibility>();
    }
}

void FloatingQuestion(Site& site, float height, float scale) {
    // A bone of its own, so it can swing while the plinth stays still. The swing grows with the
    // scale: about 0.26 m at 3.2 and 0.72 m at 9.
    SceneObject& mark = AddBone(site.object, "Question", kUp * height, [&](ModelBuilder& m) {
        const auto grown = m.At({}, {0, 0, site.random.Range(-12.0f, 12.0f)}, scale);
        Props::QuestionMark(m, site.color);
    });
    mark.Add<FloatSwing>({.amplitude = scale * 0.08f, .frequency = 0.25f, .phaseOffset = site.index * 0.9f});
}

/// A domed pavilion on columns, 10 m across.
void Rotunda(ModelBuilder& m, Color color) {
    for (int i = 0; i < 6; ++i) m.Cylinder(Euler(0, i * 60, 0) * kRight * 4.0f + kUp * 3.0f, 0.55f, 6, kMarble, 0);
    m.Cylinder(kUp * 6.3f, 5, 0.9f, kMarble, 0.3f);
    m.Ellipsoid(kUp * 7.0f, {4.3f, 1.2f, 4.3f}, color);
    m.Cone(kUp * 8.9f, 4.3f, 3.8f, {color, Pattern::Swirl, Paler(color), 0.01f});
    m.Sphere(kUp * 11.0f, 0.7f, kGold);
}

void Litter(Site& site) {
    ModelBuilder& m = site.model;
    // Odd sites get a floating ring, even ones a tilted can with a stick in it.
    if (site.index % 2) return m.Torus(kUp * 0.1f, 0.65f, 0.28f, {site.color, Pattern::Swirl, kWhite, 0.01f});
    const auto afloat = m.At({}, {site.random.Range(-12.0f, 12.0f), 0, 10});
    m.Cylinder(kUp * 0.3f, 0.6f, 1.1f, {kSteel, Pattern::Icing, site.color, 1.6f});
    m.Rod(kUp * 0.6f, {0.4f, 1.9f, 0}, 0.08f, 0xC98850);
}

void Nearby(Site& site) {
    ModelBuilder& m = site.model;
    const float ground = Plinth(m, 2.3f, site.random.Range(1.6f, 2.8f), site.color);
    Ripples(m, {}, 2.1f);
    // Remainders 1 and 3 fall to the default, so two sites in five show a painting.
    switch (site.index % 5) {
        case 0:
            return Audience(site, ground);
        case 2:
            return FloatingQuestion(site, ground + 2.2f, 3.2f);
        case 4: {
            const auto top = m.At(kUp * ground, {}, 1.2f);
            // Parity still varies within this case, as the indices run 4, 9, 14: even ones are
            // green and odd ones pink.
            return Props::RoundTree(m, site.index % 2 ? Color(kPink) : Color(0x4FCF6A));
        }
        default: {
            const auto top = m.At(kUp * ground, {0, site.object.Position().x < 0 ? -25 : 25, 0});
            return Painting(m, site.index);
        }
    }
}

void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const float ground = Plinth(m, 6.5f, site.random.Range(2.0f, 4.5f), site.color);
    if (site.index % 3 == 1) return FloatingQuestion(site, ground + 6, 9);
    // Index 3 gets a rotunda at its own size. Index 5 gets a painting enlarged 2.6 times, which
    // makes the 5 m easel 13 m tall.
    const auto top = m.At(kUp * ground, {}, site.index % 3 ? 2.6f : 1);
    site.index % 3 ? Painting(m, site.index) : Rotunda(m, site.color);
}

void Horizon(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const float radius = site.random.Range(26.0f, 38.0f);
    m.Ellipsoid({}, {radius, radius * 0.4f, radius}, {Paler(site.color, 0.15f), Pattern::Dots, kWhite, 0.1f});
    // A little below the crest at 0.4 of the radius, so the columns stay sunk in the slope. On a
    // hill of radius 30 the crest is at 12 and the base at 11.1, while the ground under the
    // columns is still at about 11.6.
    const auto top = m.At(kUp * radius * 0.37f, {}, 2);
    if (site.index % 3 == 0) Rotunda(m, kVelvet);
}

void Sky(Site& site) {
    const auto grown = site.model.At({}, {}, site.random.Range(2.8f, 4.6f));
    Props::Cloud(site.model, kWhite, 0xFFD8E0);
}

/// A ring of footlights.
void Arch(Site& site) {
    constexpr float kRadius = 19;
    ModelBuilder& m = site.model;
    m.Ring({}, Vec2(kRadius), 1.3f, 1.6f, kVelvet, {90, 0, 0});
    // Thirteen lights from -81 to 81 degrees, which leaves the ends of the arch at 90 free.
    for (int i = -6; i <= 6; ++i)
        m.Sphere(Euler(0, 0, i * 13.5f) * kUp * kRadius - kForward * 0.7f, 0.6f, Material::Glow(0xFFF6B0));
    m.Star(kUp * (kRadius + 3), 3, kGold);
}

void Podium(Site& site) {
    ModelBuilder& m = site.model;
    // The call both draws the plinth and lifts the origin to its top, so the heights below count
    // from there.
    const auto grounds = m.At(kUp * Plinth(m, 15, 3, kVelvet));
    for (int i = -1; i <= 1; ++i) {
        // The middle block is 8 high, the left 5.5 and the right 3.5. Only the outer two carry
        // mascots, as the cup hangs over the middle one.
        const float height = i ? 4.5f - i : 8;
        m.Box({i * 7, height / 2, 0}, {7, height, 7}, {kCandy[i + 2], Pattern::Icing, kWhite, 0.4f}, 0.6f);
        if (i)
            m.Add(PosedMascot(SkinLook(i < 0 ? "hocus" : "dapper"), "Cheer", 0.6f), {i * 7, height - 1.2f, 0},
                  {0, 180, 0}, 3);
    }
    m.Add(Cup(), {0, 12.4f, 0}, {}, 6);
    const auto behind = m.At({0, 0, 11});
    Props::Rainbow(m, 28);
}

}  // namespace

Theme GalleryTheme() {
    return {
        .atmosphere = {.skyTop = 0x8C78F8, .skyMiddle = 0xFFC0DC, .fog = 0xFFEAC8},
        .floor = {.style = PlaneStyle::Waves,
                  .deep = 0x2C8CEC,
                  .shallow = 0x48B0F8,
                  .highlight = 0xFFC8EC,
                  .distant = 0x98C8FF,
                  .speed = 0.5f},
        // Each room's porch and landing run on under the pads, and would wall in a ladder behind or ahead of one.
        .ladderBearing = -100,
        .palette = {kPink, kMint, kLemon, kSky, kOrange},
        .footing = Stagecraft,
        .litter = Litter,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Horizon,
        .sky = Sky,
        .arch = Arch,
        .landmark = Podium,
    };
}
