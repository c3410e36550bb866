/*
 * Sets the target frame rate when enabled and shows a smoothed reading of the real one.
 */
#include "devtools/fps_logger.h"

#include "engine/canvas/label.h"
#include "engine/graphics/screen.h"

namespace AccessorySystem {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kSmoothing = 0.1f;

}  // namespace

void FPSLogger::OnEnable() { Screen::SetTargetFrameRate(kTargetFrameRate); }

void FPSLogger::OnFrame() {
    // Moves a tenth of the way to each new frame time: 0.02 followed by a 0.03 second frame gives
    // 0.021, shown as 47.6.
    _deltaTime = Lerp(_deltaTime, Time::UnscaledDelta(), kSmoothing);
    if (Time::Now() - _lastUpdateTime < settings.updateInterval) return;
    if (settings.fpsText) settings.fpsText->SetText(fmt::format("FPS: {:.1f}", GetCurrentFPS()));
    _lastUpdateTime = Time::Now();
}

}  // namespace AccessorySystem
