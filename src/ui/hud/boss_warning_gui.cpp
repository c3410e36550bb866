#include "ui/hud/boss_warning_gui.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/graphics/camera.h"
#include "player/player_controller.h"

void BossWarningGUI::OnFirstFrame() {
    if (const Camera* camera = Camera::Main()) _mainCamera = camera->Object();
    _player = Test::PlayerController::Instance().Object();
    IconBoss().Object().SetActive(false);
}

void BossWarningGUI::SetBoss(Ref<SceneObject> boss, const Sprite& icon) {
    _boss = std::move(boss);
    IconBoss().Object().SetActive(static_cast<bool>(_boss));
    if (_boss && icon) IconBoss().SetSprite(icon);
}

void BossWarningGUI::OnFrame() {
    if (!_boss || !_player || !_mainCamera) return;
    SceneObject& icon = IconBoss().Object().SetActive(_boss->IsActive());
    // As drawn: the runner moves in fixed steps, and its stepped position, against a worm moved each frame, would
    // tip a distance near a half metre back and forth between two readings.
    const Vec3 offset = _boss->DrawPosition() - _player->DrawPosition();
    settings.txtDistance->SetText(GetDistance(offset));
    const Vec3 seen = Euler(0, -YawOf(_mainCamera->Forward()), 0) * offset;
    icon.Require<UiRect>().SetAnchoredPosition(Normalized(Vec2(seen.x, seen.z)) * settings.offset);
}

std::string BossWarningGUI::GetDistance(Vec3 worldOffset) {
    const int metres = RoundToInt(glm::length(worldOffset));
    settings.txtDistance->SetColor(static_cast<float>(metres) <= settings.dangerDistance ? Color(1, 0, 0)
                                                                                         : Color(0, 1, 0));
    return fmt::format("{}.m", metres);
}
