/*
 * Draws saved checkpoint progress as a text, a fill and two sliding markers, and raises a signal
 * when the furthest checkpoint shown goes up. The bar's width is measured on the first frame, and
 * marker positions are worked out from it.
 */
#include "ui/hud/check_point_group.h"

#include "data/saves/pref.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kMarkerSeconds = 0.5f;

void Slide(const Ref<SceneObject>& marker, float x) {
    if (!marker) return;
    // Ends the slide still running, so that two tweens never pull the marker to different places.
    Tweens::Kill(*marker);
    Tweens::LocalMoveAxis(*marker, 0, x, kMarkerSeconds);
}

}  // namespace

void CheckPointGroup::OnFirstFrame() {
    // Must come before the update below, which needs the width to place the markers.
    if (settings.fillCheckPoint) _widthFillCP = settings.fillCheckPoint->Object().Require<UiRect>().Width();
    if (SceneObject* marker = settings.avtPlayer.Get()) {
        marker->SetLocalPosition({-_widthFillCP / 2, marker->LocalPosition().y, 0});
    }
    UpdateTxtCheckPoint();
}

void CheckPointGroup::UpdateTxtCheckPoint() {
    const SceneType scene = Pref::GetActiveProgressScene();
    const int max = GetCheckpointMax(scene);
    const bool completed = Pref::IsMapCompleted(scene);
    // A completed map reads as full, whatever checkpoint is saved.
    const int current = completed ? max : Pref::GetCheckPointCurrent(scene);
    const int respawn = completed ? max : Pref::GetCheckPoint(scene);

    if (settings.txtCheckpoint) settings.txtCheckpoint->SetText(fmt::format("{}/{}", current, max));
    if (settings.fillCheckPoint)
        settings.fillCheckPoint->SetFillAmount(static_cast<float>(current) / static_cast<float>(max));
    Slide(settings.flag, GetBarX(static_cast<float>(current), max, _widthFillCP));
    Slide(settings.avtPlayer, GetBarX(static_cast<float>(respawn), max, _widthFillCP));
    // The first draw finds -1 here and stays silent; a later step from 3 to 4 raises the signal.
    if (const int shown = std::exchange(_shownCurrent, current); shown >= 0 && current > shown) advanced.Raise();
}

int CheckPointGroup::GetCheckpointMax(SceneType scene) { return std::max(1, Pref::GetCheckPointMax(scene)); }

// Measured from the middle: checkpoint 3 of 12 on a bar 400 wide gives 0.25 * 400 - 200 = -100.
float CheckPointGroup::GetBarX(float value, int max, float width) {
    return Clamp01(value / static_cast<float>(std::max(max, 1))) * width - width / 2;
}
