/*
 * Remembers where the object was and when, and draws those points as one ribbon. Points past their
 * time go first, then a new one is laid if the object has moved far enough. Drawing turns each
 * point's age into a share that sets its width and colour.
 */
#include "engine/graphics/effects/trail_renderer.h"

#include <algorithm>

#include "engine/graphics/view/scene_view.h"

namespace {

constexpr float kSpacingMetres = 0.15f;
constexpr float kTeleportMetres = 5;

// With three colours, a share of 0.75 gives place 1.5, halfway from the second to the third.
Color ColorAlong(const std::vector<Color>& colors, float share) {
    if (colors.empty()) return kWhite;
    const float place = share * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Mix(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - std::floor(place));
}

}  // namespace

void TrailRenderer::OnAfterFrame() {
    const float now = Time::Now();
    std::erase_if(_points, [&](const Point& point) { return now - point.time > settings.time; });
    if (!settings.emitting) return;
    const Vec3 position = Object().DrawPosition();
    // An empty trail counts as moved by one spacing, so its first point is laid at once.
    const float moved = _points.empty() ? kSpacingMetres : glm::distance(position, _points.back().position);
    // Comes before the new point is laid, which then starts a ribbon of its own instead of
    // stretching the old one across the jump.
    if (moved > kTeleportMetres) Clear();
    if (moved >= kSpacingMetres) _points.push_back({position, now});
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::Draw(SceneView& view) {
    if (view.IsShadowsOnly() || _points.size() < 2) return;
    const auto add = [&](Vec3 position, float age) {
        const float share = InverseLerp(0, settings.time, age);
        view.AddRibbonPoint(position, Lerp(settings.width, settings.endWidth, share),
                            ColorAlong(settings.colors, share));
    };
    for (const Point& point : _points) add(point.position, Time::Now() - point.time);
    // Closes the gap between the last point laid and the object.
    if (settings.emitting) add(Object().DrawPosition(), 0);
    view.EndRibbon(LinePattern::Soft);
}
