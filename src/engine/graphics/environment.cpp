/*
 * Hands the current settings to the view at each draw; the plane adds its object's height.
 */
#include "engine/graphics/environment.h"

#include "engine/graphics/view/scene_view.h"

void Environment::Draw(SceneView& view) { view.SetAtmosphere(settings); }

void EndlessPlane::Draw(SceneView& view) { view.AddPlane({settings, Object().DrawPosition().y}); }
