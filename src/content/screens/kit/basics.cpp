/*
 * Makes the basic pieces of a screen: groups, stacks, text, pictures, plates and wells. Group
 * creates the rectangle that each piece stands on, and AddImage puts an image on it. Plates and
 * wells are lists of boxes ordered from back to front, and other code here finds a box by its
 * being last. Sizes are read while building, so a rectangle must have its place before a plate or
 * glyph is made on it.
 */
#include "content/screens/kit/basics.h"

#include <filesystem>

#include "content/screens/kit/motion.h"
#include "engine/canvas/layout.h"
#include "engine/scene/resources.h"

namespace Kit {
namespace {

constexpr float kOutline = 3;
constexpr float kRaysTurnSeconds = 40;

/// The line reaches a little under the box that it surrounds, so that no seam shows between them.
Image::Box Outline(float radius) {
    // The negative inset grows the box by 3 on each side, and the radius grows by as much to keep
    // the corners parallel: 24 becomes 27.
    return {{.color = kInk, .radius = radius + kOutline, .stroke = kOutline + 1.5f}, Vec4(-kOutline)};
}

// From back to front: shadow, outline, lip, face and gloss. The face stops short of the bottom by
// `lip`, which lets the lip's colour show. The gloss must stay last with a radius 2 smaller,
// because Repaint works the plate's radius out from it.
std::vector<Image::Box> PlateBoxes(const Palette& palette, float radius, float height) {
    // The limits are exclusive: a height of 100 gets 6 and a height of 50 gets 4.
    const float lip = height > 100 ? 9 : height > 50 ? 6 : 4;
    return {
        {{.color = kInk.WithAlpha(0.28f), .radius = radius + 2, .softness = 6}, {-2, 4, -2, -8}},
        Outline(radius),
        {{.color = palette.lip, .radius = radius}},
        {{.color = palette.top, .bottomColor = palette.bottom, .radius = radius}, {0, 0, 0, lip}},
        {{.color = kWhite.WithAlpha(0.6f), .bottomColor = kWhite.WithAlpha(0), .radius = radius - 2, .stroke = 2.5f},
         {2, 2, 2, lip + 2}},
    };
}

Image& AddImage(SceneObject& parent, std::string name, const Placement& place, Image::Settings settings) {
    return Group(parent, std::move(name), place).Add<Image>(std::move(settings));
}

}  // namespace

SceneObject& Group(SceneObject& parent, std::string name, const Placement& place) {
    return UiRect::AddTo(parent, std::move(name), place).Object();
}

SceneObject& Row(SceneObject& parent, const Placement& place, float spacing, Vec2 align) {
    return Group(parent, "_Row", place).Add<StackLayout>({.spacing = spacing, .align = align}).Object();
}

SceneObject& Column(SceneObject& parent, const Placement& place, float spacing, Vec2 align) {
    return Group(parent, "_Column", place)
        .Add<StackLayout>({.vertical = true, .spacing = spacing, .align = align})
        .Object();
}

Label& Text(SceneObject& parent, std::string_view text, const Placement& place, const TextLook& look) {
    // Size 24 gives floor(28 / 9) = 3, while size 10 would give 1 and is raised to 2. An explicit
    // 0 is kept.
    const float outline = look.outline >= 0 ? look.outline : std::max(2.0f, std::floor((look.size + 4) / 9));
    // Text without an outline gets no shadow either. An alignment of exactly 0.5 is the middle;
    // less means left or bottom, more means right or top.
    const TextStyle style{
        .size = look.size,
        .color = look.color,
        .outline = outline,
        .outlineColor = look.ink,
        .shadow = outline > 0 ? std::max(1.0f, std::floor(look.size / 12)) : 0,
        .align = look.align.x < 0.5f   ? TextAlign::Left
                 : look.align.x > 0.5f ? TextAlign::Right
                                       : TextAlign::Center,
        .anchor = look.align.y < 0.5f   ? TextAnchor::Bottom
                  : look.align.y > 0.5f ? TextAnchor::Top
                                        : TextAnchor::Middle,
        .wrap = look.wrap,
    };
    return Group(parent, "Text", place).Add<Label>({std::string(text), style});
}

Image& Picture(SceneObject& parent, std::string_view icon, const Placement& place) {
    return AddImage(parent, "Icon", place, {.spritePath = std::string(icon)});
}

Image& Sticker(SceneObject& parent, std::string_view icon, const Placement& place) {
    return AddImage(parent, "Icon", place, {.spritePath = std::string(icon), .outline = 2});
}

Image& Glyph(SceneObject& parent, std::string_view icon, const Placement& place, Color ink, Color color) {
    Image& image =
        AddImage(parent, "Icon", place, {.spritePath = std::string(icon), .color = color, .outlineColor = ink});
    const Vec2 size = image.Object().Require<UiRect>().Size();
    // Set after the image is placed, as the size may follow from the parent. A glyph of 38 gets
    // 2.09, one of 20 is raised to 1.2 and one of 120 is held at 6.
    image.settings.outline = glm::clamp(std::min(size.x, size.y) * 0.055f, 1.2f, 6.0f);
    image.settings.shadow = std::min(2.0f, image.settings.outline);
    return image;
}

Image& Box(SceneObject& parent, const Placement& place, Color color, float radius) {
    return AddImage(parent, "_Box", place, {.boxes = {{{.radius = radius}}}, .color = color});
}

Image& Plate(SceneObject& parent, std::string name, const Placement& place, const Palette& palette, float radius) {
    return MakePlate(Group(parent, std::move(name), place), palette, radius);
}

// The object's rectangle must have its final height by now, since the lip is chosen from it. A
// later change of height shows in the lip only after Repaint.
Image& MakePlate(SceneObject& object, const Palette& palette, float radius) {
    return object.Add<Image>(
        {.boxes = PlateBoxes(palette, radius, object.Require<UiRect>().Height()), .pointerTarget = true});
}

void Repaint(Image& plate, const Palette& palette) {
    // Undoes the 2 that PlateBoxes took off the gloss, so 24 comes back from 22. This must be read
    // before the boxes are replaced, and it holds only for images made by MakePlate.
    const float radius = plate.settings.boxes.back().style.radius + 2;
    plate.settings.boxes = PlateBoxes(palette, radius, plate.Object().Require<UiRect>().Height());
}

// The coloured box comes last, which Showcase counts on.
Image& Well(SceneObject& parent, const Placement& place, Color top, Color bottom, float radius) {
    return AddImage(parent, "_Well", place,
                    {.boxes = {Outline(radius), {{.color = top, .bottomColor = bottom, .radius = radius}}}});
}

Image& Rays(SceneObject& parent, const Placement& place, Color color) {
    Image& rays = Picture(parent, "icons/rays", place);
    rays.SetColor(color);
    Spin(rays.Object(), kRaysTurnSeconds);
    return rays;
}

Image& Showcase(SceneObject& parent, const Placement& place, Color top, Color bottom) {
    Image& well = Well(parent, place, top, bottom);
    well.settings.boxes.back().style.rays = 1;
    Animate(well.Object(), [&well] {
        // Looks the box up at every step instead of keeping a reference to it, which would dangle
        // if the list of boxes were replaced.
        const auto turn = [&well](float degrees) { well.settings.boxes.back().style.raysTurn = degrees; };
        // Only the rays' angle changes, so the well and its children stay still. With linear
        // easing, 360 meets 0 without a jolt at each repeat.
        return Tweens::Value(well, 0, 360, kRaysTurnSeconds, turn).SetEase(Ease::Linear).SetLoops(kLoopForever);
    });
    return well;
}

void RegisterIcons() {
    // With an error code a folder that can't be opened doesn't throw: the loop runs zero times and
    // the error is logged below.
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(Engine::Current().AssetFolder() / "icons", error)) {
        const std::string path = "icons/" + file.path().filename().string();
        // The name drops the extension but the path keeps it: "coin.png" is registered as
        // "icons/coin". The lambda copies `path`, since it may run long after this loop.
        Resources::Register<Sprite>("icons/" + file.path().stem().string(), [path] { return Sprite::FromAsset(path); });
    }
    if (error) Log::Error("Cannot read the icons: {}", error.message());
}

}  // namespace Kit
