#pragma once

#include <vector>

#include "engine/graphics/paint/draw_styles.h"
#include "engine/graphics/view/drawable.h"

/// A ribbon through given points that faces the camera.
class LineRenderer final : public Drawable {
public:
    struct Settings {
        std::vector<Vec3> points;
        bool worldSpace = true;  ///< Otherwise the points are relative to the object.
        float width = 0.2f;
        Color color = kWhite;
        LinePattern pattern = LinePattern::Solid;
        bool flat = false;      ///< Faces up instead, like a marking on the ground.
        Vec2 patternTiling{1};  ///< x: repeats for each metre of its length.
        Vec2 patternOffset{0};  ///< x: in repeats; a falling value moves the pattern towards the last point.
    } settings;

    /// Adds points as needed.
    void SetPoint(int index, Vec3 position);

private:
    void Draw(SceneView& view) override;
};
