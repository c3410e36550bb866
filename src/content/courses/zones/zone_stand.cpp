/*
 * Builds the scenery that the zones and shops stand in: a pad with a trigger, a plinth with a
 * turning mount, and a sign that floats above it. BuildStand places the parts from the shared
 * constants below, and FillSign lays out the title, the progress bar and, if wanted, a button. The
 * sign's working parts are gathered in a ZonePanel, which callers pass on to the component that
 * runs their zone.
 */
#include "content/courses/zones/zone_stand.h"

#include "content/courses/pickups/allure.h"
#include "content/models/rig.h"
#include "content/screens/kit/kit.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"

namespace Zones {
namespace {

using namespace Kit;

constexpr float kTriggerHeight = 2;
// Towards the back, as stands are open to -z. The plinth still fits on the pad: 0.75 + 0.56 =
// 1.31, within kRadius.
constexpr Vec3 kPlinthFoot{0, 0, 0.75f};
constexpr float kPlinthRadius = 0.56f;
constexpr float kPlinthHeight = 0.5f;
constexpr float kSignHeight = 3.3f;
// In canvas units; at kSignMetresPerUnit this makes a sign of about 2.19 by 1.43 metres.
constexpr Vec2 kSignSize{230, 150};
constexpr float kSignMetresPerUnit = 0.0095f;
constexpr float kSignRange = 27;
constexpr float kSignNearest = 4.5f;  // Or it would fill the screen as the camera passes.
constexpr float kSecondsPerTurn = 6;

void SculptPad(ModelBuilder& m, const Palette& palette) {
    m.Cylinder(kPlinthFoot + kUp * (kPlinthHeight / 2 - 0.05f), kPlinthRadius - 0.1f, kPlinthHeight, palette.bottom,
               0.04f);
    // The cap reaches from 0.36 to 0.5 and so overlaps the shaft, which ends at 0.45. Its top is
    // exactly kPlinthHeight, from which BuildStand measures the exhibit.
    m.Cylinder(kPlinthFoot + kUp * (kPlinthHeight - 0.07f), kPlinthRadius, 0.14f, 0xFFF6E6, 0.06f);
    const auto flat = m.NoShadow();
    m.Cylinder({0, 0.01f, 0}, kRadius, 0.08f, kWhite, 0.04f);
    // Slightly higher and narrower than the white disc, which is left showing as a rim.
    m.Cylinder({0, 0.02f, 0}, kRadius - 0.16f, 0.08f, {palette.bottom, Pattern::Swirl, palette.top}, 0.02f);
    for (const float height : {0.22f, 0.46f}) {
        // The higher ring is the fainter one: alpha 0.73 at 0.22, but 0.49 at 0.46.
        const Color glow = Mix(palette.top, kWhite, 0.45f).WithAlpha(0.95f - height);
        m.Torus({0, height, 0}, kRadius - 0.06f, 0.03f, Material::Glow(glow));
    }
}

ZonePanel FillSign(SceneObject& sign, const StandLook& look) {
    Text(sign, look.title, Top(0, 20, kSignSize.x, 42), {.size = 36});

    SceneObject& price = Group(sign, "_Price");
    // With a button the bar moves to the bottom edge, since the button takes the middle.
    const BarParts bar = Bar(price, "Bar", look.button ? Bottom(0, 17, 196, 32) : Center(0, 10, 196, 32), kYellow);
    bar.text.SetText(look.button ? "Step in or hold" : look.caption.empty() ? "Step in" : look.caption);
    // Without a button, buyButton and txtAds stay unset, and a zone that needs a counter must add
    // its own label, as JetpackOffer does.
    ZonePanel panel{.mainUI = price, .fill = bar.fill};
    if (look.button) {
        Button& button = AdvertButton(price, "Get", look.caption, Center(0, -2, 172, 64));
        panel.buyButton = button;
        panel.txtAds = CaptionOf(button);
    }
    // A child of the sign and not of `price`, so it can be shown while mainUI is hidden.
    panel.owned = Pill(sign, "icons/tick", look.ownedText, Center(0, 6, 224, 42), kGreen.lip).root.SetActive(false);
    return panel;
}

}  // namespace

Stand BuildStand(SceneObject& zone, const StandLook& look) {
    // A little smaller than the pad, so that brushing past its rim starts nothing.
    zone.SetLayer(Layers::kDefault)
        .Add<Collider>(Shape::Cylinder(kRadius - 0.3f, kTriggerHeight, kUp * (kTriggerHeight / 2)), Solidity::Trigger);
    Models::Show(zone.AddChild("Pad"), [&](ModelBuilder& m) { SculptPad(m, look.palette); });

    SceneObject& turntable = zone.AddChild("Turntable", kPlinthFoot + kUp * (kPlinthHeight + look.showHeight));
    Pickups::Turn(turntable.SetLocalScale(look.showScale).SetLocalEuler({0, 150, 0}), kSecondsPerTurn);

    SceneObject& sign = Canvas::AddWorld(zone, "_Sign", kPlinthFoot + kUp * kSignHeight, kSignSize, kSignMetresPerUnit);
    sign.Require<Canvas>().settings.maxDistance = kSignRange;
    sign.Require<Canvas>().settings.minDistance = kSignNearest;
    return {sign, turntable, FillSign(sign, look)};
}

}  // namespace Zones
