/*
 * Draws tinted boxes with an optional sprite over them, both limited by the fill amount. A sprite
 * may be held as a path: GetSprite then loads it on first use and stores it through SetSprite,
 * which empties the path, so later calls return the stored sprite. Paint calls GetSprite before
 * PaintSprite, which reads the stored sprite directly.
 */
#include "engine/canvas/image.h"

#include "engine/graphics/paint/draw_list.h"
#include "engine/scene/resources.h"

namespace {

constexpr int kOutlineCopies = 12;

}  // namespace

const Sprite& Image::GetSprite() {
    if (!settings.spritePath.empty()) {
        // The path is cleared below even when nothing is found there, so the warning comes once
        // for each path that is set, not at every paint.
        if (!Resources::Has<Sprite>(settings.spritePath)) Log::Warning("No sprite at \"{}\"", settings.spritePath);
        SetSprite(Resources::Load<Sprite>(settings.spritePath));
    }
    return settings.sprite;
}

std::vector<Sprite> Image::ShownUnder(const SceneObject& root) {
    std::vector<Sprite> shown;
    // GetSprite may load, so this walk can change the images it visits. Images that share a sprite
    // each add an entry.
    for (Image* image : root.GetAllInChildren<Image>()) {
        if (image->GetSprite()) shown.push_back(image->settings.sprite);
    }
    return shown;
}

void Image::SetSprite(Sprite sprite) {
    settings.sprite = std::move(sprite);
    // A path left here would make the next GetSprite replace the sprite just given.
    settings.spritePath.clear();
}

void Image::Paint(DrawList& list, const Rect& rect, bool greyed) {
    // Returning before GetSprite also means that an image with nothing to show does not load its
    // sprite.
    if (settings.fillAmount <= 0 || settings.color.a <= 0) return;
    PaintBoxes(list, rect, greyed);
    if (GetSprite()) PaintSprite(list, rect, greyed);
}

void Image::PaintBoxes(DrawList& list, Rect rect, bool greyed) const {
    const auto shown = [&](Color color) { return greyed ? Greyed(color * settings.color) : color * settings.color; };
    // The width shrinks but never below the shorter side, so that round ends keep their shape: a
    // 200 by 20 bar at 0.05 would be 10 wide and stays at 20. The left edge does not move, so
    // fillFrom has no effect on the boxes here.
    if (settings.fillKeepsCaps)
        rect.size.x = glm::clamp(rect.size.x * settings.fillAmount, std::min(rect.size.x, rect.size.y), rect.size.x);
    for (const Box& box : settings.boxes) {
        BoxStyle style = box.style;
        style.color = shown(style.color);
        if (style.bottomColor) style.bottomColor = shown(*style.bottomColor);
        if (!settings.fillKeepsCaps) style.fill = {settings.fillAmount, settings.fillFrom};
        const Vec4& margins = box.margins;
        // With y up, the bottom margin moves the corner and the top one only shortens the box:
        // margins {4, 2, 4, 6} in a 100 by 40 rectangle give a 92 by 32 box starting at (4, 6).
        const Vec2 size = rect.size - Vec2(margins.x + margins.z, margins.y + margins.w);
        if (size.x > 0 && size.y > 0) list.DrawBox({rect.min + Vec2(margins.x, margins.w), size}, style);
    }
}

void Image::PaintSprite(DrawList& list, const Rect& rect, bool greyed) const {
    SpriteStyle style{.keepAspect = settings.keepAspect, .fill = {settings.fillAmount, settings.fillFrom}};
    if (settings.outline > 0) {
        // The copies overlap, so their alpha falls faster than the sprite's for the edge to fade along with it.
        style.tint =
            (greyed ? Greyed(settings.outlineColor) : settings.outlineColor).WithAlpha(std::pow(Alpha(), 3.0f));
        style.silhouette = true;
        for (int copy = 0; copy < kOutlineCopies; ++copy) {
            const float angle = 2 * kPi * static_cast<float>(copy) / kOutlineCopies;
            Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * settings.outline;
            // Only copies below the sprite take the shadow: with outline 3 and shadow 4, the
            // lowest lies 7 down instead of 3. The small tolerance leaves out the copies level
            // with the sprite, whose sine may round to just under zero.
            if (offset.y < -0.01f) offset.y -= settings.shadow;
            list.DrawSprite({rect.min + offset, rect.size}, settings.sprite, style);
        }
    }
    // The same style served the outline, so tint and silhouette are set anew. The sprite comes
    // last, to cover the middle of the copies.
    style.tint = greyed ? settings.color * Color(0xC4C0D0) : settings.color;
    style.silhouette = false;
    list.DrawSprite(rect, settings.sprite, style);
}
