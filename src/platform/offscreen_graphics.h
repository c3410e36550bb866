#pragma once

#include <memory>

#include "engine/graphics/graphics_device.h"

/// A device that needs no display and shows nothing, for captures. It costs nothing until it first draws.
std::shared_ptr<GraphicsDevice> MakeOffscreenGraphics();
