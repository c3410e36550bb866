#include "player/controls/look_settings.h"

#include "data/saves/pref.h"
#include "engine/graphics/follow_camera.h"
#include "engine/storage/preferences.h"
#include "player/controls/ui_virtual_look.h"

namespace LookSettings {

namespace {

// Degrees. Only a damaged save lies outside these, and it would show nothing to play by.
constexpr float kNarrowestView = 10;
constexpr float kWidestView = 140;
// Degrees a pixel. Beyond these the camera stands still, turns the wrong way or spins.
constexpr float kSlowestLook = 0.01f;
constexpr float kFastestLook = 30;

bool IsUsableSpeed(std::string_view key) {
    const float saved = Preferences::GetFloat(key);
    return saved >= kSlowestLook && saved <= kFastestLook;
}

}  // namespace

void LoadOrStoreFieldOfView(FollowCamera& camera) {
    const float saved = Pref::PrefViewValue();
    if (Preferences::HasKey("InitialViewValue") && saved >= kNarrowestView && saved <= kWidestView) {
        camera.SetFieldOfView(saved);
    } else {
        Pref::SetPrefViewValue(camera.FieldOfView());
    }
}

void LoadOrStoreSpeed(UIVirtualLook& look) {
    if (!IsUsableSpeed("InitialSpeedX")) Pref::SetPrefSpeedX(look.settings.speedX);
    if (!IsUsableSpeed("InitialSpeedY")) Pref::SetPrefSpeedY(look.settings.speedY);
    look.settings.speedX = Pref::PrefSpeedX();
    look.settings.speedY = Pref::PrefSpeedY();
}

}  // namespace LookSettings
