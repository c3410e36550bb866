#pragma once

#include "engine/core/math.h"

class Camera;
class Graphic;
class UiRect;
class WorldSprite;

namespace QorExtension::CanvasUIExtension {

void SetAlpha(Graphic& graphic, float alpha);
void SetAlpha(WorldSprite& sprite, float alpha);
/// Changes the pivot and leaves the element where it is on screen.
void SetPivot(UiRect* rect, Vec2 pivot);
/// Where a point of the world appears on that canvas, from the canvas's centre.
Vec2 ConvertToCanvasAnchorPos(Vec3 worldPosition, const Camera& camera, const UiRect& canvasRect);

}  // namespace QorExtension::CanvasUIExtension
