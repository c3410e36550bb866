/*
 * Feeds the points to the view as one ribbon, measuring the length covered so that the pattern
 * repeats by distance and not by point.
 */
#include "engine/graphics/effects/line_renderer.h"

#include "engine/graphics/view/scene_view.h"

void LineRenderer::SetPoint(int index, Vec3 position) {
    if (index < 0) return;
    const auto slot = static_cast<std::size_t>(index);
    // Skipped slots take the new position too, so the gap adds no stray segments through the
    // origin.
    if (slot >= settings.points.size()) settings.points.resize(slot + 1, position);
    settings.points[slot] = position;
}

void LineRenderer::Draw(SceneView& view) {
    if (view.IsShadowsOnly() || settings.points.size() < 2) return;
    const Mat4 matrix = settings.worldSpace ? Mat4(1) : Object().DrawMatrix();
    // Starting at the first point makes the first step zero long, so the pattern begins exactly at
    // its offset.
    Vec3 last = matrix * Vec4(settings.points.front(), 1);
    float along = settings.patternOffset.x;
    for (const Vec3& point : settings.points) {
        const Vec3 position = matrix * Vec4(point, 1);
        along += glm::distance(last, position) * settings.patternTiling.x;
        view.AddRibbonPoint(position, settings.width, settings.color, along);
        last = position;
    }
    view.EndRibbon(settings.pattern, settings.flat ? kUp : Vec3(0));
}
