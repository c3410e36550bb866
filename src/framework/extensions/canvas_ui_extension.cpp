/*
 * Alpha, pivot and coordinate helpers for canvas and world graphics that keep no state of their
 * own.
 */
#include "framework/extensions/canvas_ui_extension.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_rect.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/paint/world_sprite.h"

namespace QorExtension {

void CanvasUIExtension::SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

void CanvasUIExtension::SetAlpha(WorldSprite& sprite, float alpha) { sprite.settings.color.a = alpha; }

void CanvasUIExtension::SetPivot(UiRect* rect, Vec2 pivot) {
    if (!rect) return;
    // Worked out while the old pivot still stands: going from 0 to 0.5 on a 100 wide element moves
    // it by 50.
    const Vec3 position = rect->Object().LocalPosition() + Vec3(rect->Size() * (pivot - rect->Pivot()), 0);
    rect->SetPivot(pivot);
    rect->Object().SetLocalPosition(position);
}

Vec2 CanvasUIExtension::ConvertToCanvasAnchorPos(Vec3 worldPosition, const Camera& camera, const UiRect& canvasRect) {
    // Viewport 0.75 on a 720 wide canvas gives 180.
    return (Vec2(camera.WorldToViewport(worldPosition)) - 0.5f) * canvasRect.Size();
}

}  // namespace QorExtension
