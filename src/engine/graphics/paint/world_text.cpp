/*
 * Places and paints a text around its object's origin, with an optional plate behind it. Placement
 * is asked first and only estimates the extent; the plate needs the true one, so Paint measures
 * the text.
 */
#include "engine/graphics/paint/world_text.h"

#include "engine/graphics/paint/draw_list.h"

namespace {

constexpr Vec2 kPlatePadding{1.1f, 0.3f};  ///< In font sizes.

}  // namespace

std::optional<Painter::WorldPlacement> WorldText::Placement() const {
    // No letter is wider than the font's size, so this holds the text without measuring it.
    const float radius = settings.size * (static_cast<float>(settings.text.size()) * 0.7f + 1);
    // Counts bytes, so text beyond ASCII gets a larger radius than its letters need. Ten bytes at
    // size 0.5 give 0.5 * (7 + 1) = 4 m.
    return WorldPlacement{.matrix = Object().DrawMatrix(),
                          .radius = radius,
                          .layer = Object().Layer(),
                          .faceCamera = settings.faceCamera,
                          .maxDistance = settings.maxDistance,
                          .minDistance = settings.faceCamera ? kNearestTagMetres : 0};
}

void WorldText::Paint(DrawList& list) {
    if (settings.text.empty() || settings.opacity <= 0) return;
    list.Fade(settings.opacity);
    if (settings.plate.a > 0) {
        // The padding is for both sides together: at size 0.5 it adds 0.55 m to the width, 0.275 m
        // at each end.
        const Vec2 size =
            TextLayout::Measure(settings.text, settings.size, settings.wrapWidth) + kPlatePadding * settings.size;
        list.DrawBox({-size / 2.0f, size}, {.color = settings.plate, .radius = settings.size * 0.8f});
    }
    // A rectangle without height, centred on the origin. The style takes lengths rather than
    // shares, so an outline of 0.11 at size 0.5 becomes 0.055 m.
    list.DrawText({{-settings.wrapWidth / 2, 0}, {settings.wrapWidth, 0}}, settings.text,
                  {.size = settings.size,
                   .color = settings.color,
                   .outline = settings.outline * settings.size,
                   .outlineColor = settings.outlineColor,
                   .shadow = settings.outline * settings.size * 0.6f,
                   .wrap = settings.wrapWidth > 0});
}
