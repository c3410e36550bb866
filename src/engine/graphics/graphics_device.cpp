/*
 * Has the run's graphics device capture a picture, encodes it and writes it to a file. The first
 * step that fails ends the work, and its failure goes back to the caller.
 */
#include "engine/graphics/graphics_device.h"

#include "engine/core/files.h"
#include "engine/scene/engine.h"

namespace {

constexpr const char* kNoDevice = "There is no graphics device to draw with";

Status Save(const Result<Bitmap>& picture, const std::filesystem::path& file, bool asJpeg) {
    if (!picture) return Failure{picture.Error()};
    const Result<std::string> encoded = asJpeg ? picture->EncodeJpeg() : picture->EncodePng();
    if (!encoded) return Failure{encoded.Error()};
    return Files::Write(file, *encoded);
}

}  // namespace

Status SaveScreenshot(const std::filesystem::path& file) {
    auto* device = Engine::Current().BackEnd<GraphicsDevice>();
    if (!device) return Failure{kNoDevice};
    // The match is exact, so "a.JPG" is written as PNG.
    return Save(device->Capture(), file, file.extension() == ".jpg" || file.extension() == ".jpeg");
}

Status SaveSprite(const Sprite& sprite, const std::filesystem::path& file) {
    auto* device = Engine::Current().BackEnd<GraphicsDevice>();
    if (!device) return Failure{kNoDevice};
    return Save(device->Capture(sprite), file, false);
}
