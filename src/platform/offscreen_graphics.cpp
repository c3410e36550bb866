/*
 * Makes a GlDevice but shows callers only the GraphicsDevice interface.
 */
#include "platform/offscreen_graphics.h"

#include "platform/gl/gl_device.h"

std::shared_ptr<GraphicsDevice> MakeOffscreenGraphics() { return std::make_shared<GlDevice>(); }
