#pragma once

#include "engine/canvas/placement.h"

/// Each of these places the CENTRE of a box. From an edge the distance counts inwards; from the middle, x counts to
/// the right and y upwards. A screen is at least 1280 by 720 units, and wider or taller where its shape asks for it.
namespace Kit {

constexpr Placement Center(float x, float y, float width, float height) {
    return Placement::At(Anchor::kCenter, {x, y}, {width, height});
}
constexpr Placement Top(float x, float down, float width, float height) {
    return Placement::At(Anchor::kTop, {x, -down}, {width, height});
}
constexpr Placement Bottom(float x, float up, float width, float height) {
    return Placement::At(Anchor::kBottom, {x, up}, {width, height});
}
constexpr Placement Left(float in, float y, float width, float height) {
    return Placement::At(Anchor::kLeft, {in, y}, {width, height});
}
constexpr Placement Right(float in, float y, float width, float height) {
    return Placement::At(Anchor::kRight, {-in, y}, {width, height});
}
constexpr Placement TopLeft(float in, float down, float width, float height) {
    return Placement::At(Anchor::kTopLeft, {in, -down}, {width, height});
}
constexpr Placement TopRight(float in, float down, float width, float height) {
    return Placement::At(Anchor::kTopRight, {-in, -down}, {width, height});
}
constexpr Placement BottomLeft(float in, float up, float width, float height) {
    return Placement::At(Anchor::kBottomLeft, {in, up}, {width, height});
}
constexpr Placement BottomRight(float in, float up, float width, float height) {
    return Placement::At(Anchor::kBottomRight, {-in, up}, {width, height});
}

/// The whole parent, less margins.
constexpr Placement Fill(float margin = 0) { return Placement::Fill(margin); }
constexpr Placement Fill(float left, float top, float right, float bottom) {
    return Placement::Fill(left, top, right, bottom);
}

/// For a child of a row, column or grid, which only needs its size.
constexpr Placement Sized(float width, float height) { return Center(0, 0, width, height); }

}  // namespace Kit
