/*
 * Builds a sky backdrop and the game's name under whatever parent the caller passes. The sky is a
 * gradient with bobbing clouds as its children, and the logo is one word laid down twice with
 * different outlines. No state is kept here.
 */
#include "content/screens/home/sky.h"

#include "content/screens/kit/motion.h"

namespace Screens {
namespace {

using namespace Kit;

void AddCloud(SceneObject& sky, Vec2 anchor, Vec2 offset, float opacity, float bobSeconds) {
    Image& cloud = Picture(sky, "icons/cloud", Placement::At(anchor, offset, {300, 130}));
    cloud.SetColor(kWhite.WithAlpha(opacity));
    Bob(cloud.Object(), 5, bobSeconds);
}

}  // namespace

// Nine opaque clouds, 300 wide and 235 apart, line the bottom, so neighbours overlap by 65 and the
// row spans 8 * 235 + 300 = 2180.
Image& AddSky(SceneObject& canvas) {
    SceneObject& sky = Group(canvas, "_Sky");
    Image& gradient = sky.Add<Image>({.boxes = {{{.color = 0x2A86F6, .bottomColor = 0x8FDCFF, .rays = 1}}}});
    AddCloud(sky, {0.24f, 1}, {0, -120}, 0.55f, 3.1f);
    AddCloud(sky, {0.76f, 1}, {0, -100}, 0.55f, 2.6f);
    AddCloud(sky, Anchor::kLeft, {50, -60}, 0.55f, 2.9f);
    AddCloud(sky, Anchor::kRight, {-40, -20}, 0.55f, 3.4f);
    // Enough of them to line the widest screen.
    for (int i = -4; i <= 4; ++i) AddCloud(sky, Anchor::kBottom, {i * 235, i % 2 ? 4 : 22}, 1, 2.4f + 0.2f * (i + 4));
    return gradient;
}

SceneObject& AddLogo(SceneObject& parent, const Placement& place, float scale) {
    SceneObject& logo = Group(parent, "Logo", place);
    const auto layer = [&](TextStyle style) {
        style.size = 80 * scale;
        style.outline *= scale;
        style.shadow *= scale;
        Group(logo, "Text").Add<Label>({.text = "Skyhop", .style = style});
    };
    // This outline of 13 reaches 5 past the next layer's 8, which leaves a white rim.
    layer({.outline = 13, .outlineColor = kWhite, .shadow = 6});
    layer({.color = 0xFFF9A0, .bottomColor = 0xFF9A10, .outline = 8, .shadow = 5});
    return logo;
}

}  // namespace Screens
