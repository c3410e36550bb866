/*
 * Saves pictures to disk: one component numbers shots of the screen at a key press, the other
 * writes a camera's target sprite when called.
 */
#include "devtools/captures.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

void ScreenShot::OnFrame() {
    if (Input::WasKeyPressed(settings.captureKey)) Capture();
    if (Input::WasKeyPressed("P")) settings.index = 0;
}

void ScreenShot::Capture() {
    // The number goes up before it is used, even if saving then fails: with the index at 5, a 1920
    // by 1080 screen gives 1920_1080_6.jpg.
    const std::filesystem::path file =
        Engine::Current().DataFolder() /
        fmt::format("{}_{}_{}.{}", Screen::Width(), Screen::Height(), ++settings.index, settings.fileType);
    if (const Status saved = SaveScreenshot(file)) {
        Log::Info("Screenshot captured: {}", file.string());
    } else {
        Log::Error("Screenshot failed: {}", saved.Error());
    }
}

bool ExportTexture::SaveTexture() {
    const Status saved =
        SaveSprite(Object().Require<Camera>().settings.target,
                   fmt::format("{}/{}.{}", settings.dirPath, settings.fileName, settings.fileExtension));
    if (!saved) Log::Error("Texture export failed: {}", saved.Error());
    return static_cast<bool>(saved);
}
