#pragma once

#include "engine/graphics/model/model.h"
#include "engine/graphics/paint/bitmap.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/graphics/view/atmosphere.h"
#include "engine/graphics/view/viewpoint.h"

/// The photographing of icons and previews, as far as it needs no device.
namespace Studio {

Viewpoint Frame(const Model& model, const IconView& view);
/// Light from over the camera's left shoulder, and no fog.
Atmosphere Light(const Viewpoint& viewpoint);
/// Surrounds what is opaque with a line that many pixels wide.
void AddOutline(Bitmap& picture, float width, Color color);

}  // namespace Studio
