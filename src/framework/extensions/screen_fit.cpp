/*
 * Adapts a camera or a canvas to the shape of the screen once, as each component starts; a later
 * change of screen size is not followed here.
 */
#include "framework/extensions/screen_fit.h"

#include "engine/canvas/canvas.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"

namespace {

float ScreenAspect() { return Screen::Size().x / Screen::Size().y; }

}  // namespace

void AutoSizeCamera::OnFirstFrame() {
    // Set up for 16:9 and shown at 4:3, the factor is 1.78 / 1.33, about 1.33.
    const float factor = settings.defaultScreen.x / settings.defaultScreen.y / ScreenAspect();
    settings.mainCamera->settings.orthographicSize *= factor;
    settings.mainCamera->settings.fieldOfView *= factor;
}

void QorExtension::UI::AutoMatchCanvas::OnCreate() {
    auto& canvas = Object().Require<Canvas>();
    canvas.settings.matchHeight = ScreenAspect() > settings.defaultWidth / settings.defaultHeight ? 1 : 0;
    canvas.FitScreen();
}
