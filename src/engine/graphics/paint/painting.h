#pragma once

#include "engine/scene/scene_object.h"

class DrawList;
class Viewpoint;

/// Has the painters paint, each in its turn.
namespace Painting {

void PaintScreen(DrawList& list);
void PaintWorld(DrawList& list, const Viewpoint& viewpoint, LayerMask layers);

}  // namespace Painting
