#pragma once

#include "engine/core/math.h"

inline Rect Grown(const Rect& rect, Vec2 margin) { return {rect.min - margin, rect.size + margin * 2.0f}; }

/// Without area when the two lie apart.
inline Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

/// The smallest that holds both.
inline Rect Joined(const Rect& a, const Rect& b) {
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

inline bool HasArea(const Rect& rect) { return rect.size.x > 0 && rect.size.y > 0; }
