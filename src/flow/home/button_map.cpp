/*
 * Fills in one map card from saved progress and opens its map on a press. Refresh redraws picture,
 * progress, lock and badges, and takes the lock from IsUnlocked, as both press handlers do. A
 * locked card goes through a rewarded advert, whose callback saves the unlock, redraws the card
 * and opens the map.
 */
#include "flow/home/button_map.h"

#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "data/splash_scene_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "services/adverts.h"

void ButtonMap::OnCreate() {
    if (IsInert()) return;
    FindNamedChildren();
    _buttonMap = Object().Get<Button>();
    if (_buttonMap) _buttonMap->clicked.Connect(*this, &ButtonMap::OpenMap);
    if (settings.buttonUnlock) settings.buttonUnlock->clicked.Connect(*this, &ButtonMap::OnClickUnlock);
}

void ButtonMap::FindNamedChildren() {
    const auto find = [this](Ref<SceneObject>& child, std::string_view path) {
        if (!child) child = Object().Find(path);
    };
    find(settings.lockParent, "LockParent");
    find(settings.goMostPlayer, "MostPlayer");
    find(settings.goNewMode, "NewMOde");
    // Tried only when the spelling above found nothing, because find leaves a child that is
    // already set alone.
    find(settings.goNewMode, "NewMode");
    const SceneObject* unlock = Object().Find("LockParent/ButtonUnlock");
    if (!settings.buttonUnlock && unlock) settings.buttonUnlock = unlock->Get<Button>();
}

bool ButtonMap::HasScene() const {
    // A card without a scene catalogue counts as having a scene, as there is no name to look up.
    return !settings.sceneSO || Scenes::IsRegistered(settings.sceneSO->GetSceneName(settings.sceneType));
}

// The saved unlock matters only while an advert is required; otherwise the card is open whatever
// was saved.
bool ButtonMap::IsUnlocked() const { return !_requiresAdUnlock || Pref::IsMapModeUnlocked(settings.sceneType); }

void ButtonMap::ApplyVisibleBadge(int visibleIndexAmongActive) {
    _visibleBadgeIndex = visibleIndexAmongActive;
    RefreshBadges();
}

float ButtonMap::Progress() const {
    if (Pref::IsMapCompleted(settings.sceneType)) return 1;
    // Checkpoint 3 with a last one of 12 gives 0.25, shown as "25.00 %". A last checkpoint below 1
    // returns 0 before the division, and the clamp keeps a current one beyond the last at a full
    // bar.
    const int last = Preferences::GetInt(KeyPref::CheckPointMaxForScene(settings.sceneType), 1);
    if (last < 1) return 0;
    return Clamp01(static_cast<float>(Pref::GetCheckPointCurrent(settings.sceneType)) / static_cast<float>(last));
}

void ButtonMap::ShowPicture() {
    if (settings.avatarImage && settings.sceneSO) {
        settings.avatarImage->SetSprite(settings.sceneSO->GetSceneImage(settings.sceneType));
    }
}

void ButtonMap::Refresh() {
    if (IsInert()) return;
    ShowPicture();
    const float progress = Progress();
    if (settings.txtProgress) settings.txtProgress->SetText(fmt::format("Progress: {:.2f} %", progress * 100));
    if (settings.fill) settings.fill->SetFillAmount(progress);
    if (settings.lockParent) settings.lockParent->SetActive(!IsUnlocked());
    if (_buttonMap) {
        _buttonMap->SetInteractable(IsUnlocked());
        // Or the whole card would be greyed, and the offer to unlock it would look dead too.
        _buttonMap->settings.feedback = IsUnlocked();
    }
    RefreshBadges();
}

void ButtonMap::RefreshBadges() {
    // Index 0 shows the first badge, 1 and 2 show the second, and kNoBadge or anything from 3 up
    // shows neither.
    if (settings.goMostPlayer) settings.goMostPlayer->SetActive(_visibleBadgeIndex == 0);
    if (settings.goNewMode) settings.goNewMode->SetActive(_visibleBadgeIndex > 0 && _visibleBadgeIndex < kBadgeCount);
}

void ButtonMap::OpenMap() {
    if (!IsInert() && IsUnlocked()) SplashSceneManager::Instance().OpenMap(settings.sceneType);
}

void ButtonMap::OnClickUnlock() {
    if (IsUnlocked()) {
        OpenMap();
    } else {
        Adverts::Rewarded(*this, AnalyticsEventMKTEnum::btn_map_reward_unlock, [this] { GrantUnlockFromAd(); });
    }
}

void ButtonMap::GrantUnlockFromAd() {
    // Saved first, because Refresh and OpenMap both ask IsUnlocked and would otherwise still find
    // the card locked.
    Pref::SetMapModeUnlocked(settings.sceneType, true);
    Refresh();
    OpenMap();
}

void ButtonMap::SetData() {
    ShowPicture();
    Object().SetName("ButtonMap_" + ToString(settings.sceneType));
}
