#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/view/drawable.h"

/// A ribbon along the way that its object has just come.
class TrailRenderer final : public Drawable {
public:
    struct Settings {
        float time = 0.5f;  ///< Seconds that a point of it lasts.
        float width = 0.3f;
        float endWidth = 0;
        std::vector<Color> colors{kWhite, kWhite.WithAlpha(0)};  ///< Spread evenly from head to tail.
        bool emitting = true;
    } settings;

    /// A long jump of the object clears it by itself.
    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

private:
    struct Point {
        Vec3 position;
        float time;
    };

    void OnAfterFrame() override;
    void OnDisable() override;
    void Draw(SceneView& view) override;

    std::vector<Point> _points;  ///< Oldest first.
};
