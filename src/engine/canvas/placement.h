#pragma once

#include "engine/core/math.h"

/// Points of a rectangle, as fractions from its bottom left corner.
namespace Anchor {

inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

}  // namespace Anchor

/// Where a rectangle lies within its parent's, in canvas units with y up.
struct Placement {
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;  ///< The point that is placed, and about which it turns and scales.
    Vec2 position{0};              ///< Of the pivot, from the anchors.
    Vec2 size{0};                  ///< Added to the span between the anchors.

    /// A box of a fixed size whose centre lies `offset` from that point of the parent.
    static constexpr Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
        return {anchor, anchor, Anchor::kCenter, offset, size};
    }
    /// The parent's whole rectangle, less margins.
    static constexpr Placement Fill(float left, float top, float right, float bottom) {
        return {Anchor::kBottomLeft,
                Anchor::kTopRight,
                Anchor::kCenter,
                {(left - right) / 2, (bottom - top) / 2},
                {-left - right, -top - bottom}};
    }
    static constexpr Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
};
