/*
 * Leads a new player along a line from the map points to the shoe shop and then, once there are
 * coins enough, to the egg shop. Each frame NextStage tests the present stage's condition;
 * SetStage saves a new stage and EnterStage aims the line at its goal. RefreshTarget looks the
 * goal up again from time to time and sends it out through EventLineTutorial, or null to hide the
 * line. After a restart ResolveStage picks up from the saved stage.
 */
#include "flow/evolution/jump_evolution_first_time_tutorial.h"

#include <limits>

#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "flow/evolution/line_tutorial.h"
#include "flow/session/game_manager.h"
#include "framework/singletons/instance_slot.h"
#include "player/player_controller.h"
#include "ui/pets/egg_shop.h"
#include "ui/shops/shop_shoe_gui.h"

using Tutorial = JumpEvolutionFirstTimeTutorial;
using enum Tutorial::TutorialStage;

namespace {

constexpr int kNoEggPrice = std::numeric_limits<int>::max();
constexpr int kMaxStagesInOneFrame = 8;

struct CoinThresholdOverride {
    // Only a value above 0 replaces the egg price.
    int coins = -1;
};

bool InMode() { return SessionInfo::IsInMode(GamePlayRoomMode::JumpEvolution); }
bool HasBoughtEgg() { return Preferences::GetInt(KeyPref::KEY_FINISH_TUTORIAL_JUMPEVO_FIRST_GACHA) == 1; }
// MapPoint1 gives 0. Stages that are not map points give an index outside them, which
// GetMapPointTarget answers with null as long as the list has no extra entries.
int MapPointOf(Tutorial::TutorialStage stage) { return static_cast<int>(stage) - static_cast<int>(MapPoint1); }

}  // namespace

Tutorial* Tutorial::Instance() { return InstanceSlot<Tutorial>().Get(); }
int& Tutorial::FirstGachaCoinThresholdOverride() { return RunState<CoinThresholdOverride>().coins; }

void Tutorial::NotifyFirstGachaEggPurchased() {
    // Saved even when no tutorial is running, so that ResolveStage finds it complete next time.
    Preferences::SetInt(KeyPref::KEY_FINISH_TUTORIAL_JUMPEVO_FIRST_GACHA, 1);
    Preferences::Flush();
    if (Tutorial* live = Instance()) live->SetStage(Complete);
}

void Tutorial::OnCreate() {
    if (!Instance()) {
        InstanceSlot<Tutorial>() = this;
        return;
    }
    // The first instance keeps the slot; a later one switches itself off and goes.
    SetEnabled(false);
    DestroyComponent();
}

void Tutorial::OnFirstFrame() { InMode() ? EnterStage(ResolveStage()) : SetEnabled(false); }
void Tutorial::OnDisable() { HideLine(); }

void Tutorial::OnFrame() {
    if (!InMode()) return HideLine();
    // Stages whose conditions already hold are passed in one frame: an open shoe shop with coins
    // enough leads to EggShop, and a bought egg from there to Complete. The limit bounds the work
    // of a frame.
    for (int step = 0; step < kMaxStagesInOneFrame; ++step) {
        const TutorialStage next = NextStage();
        if (next == _stage) break;
        SetStage(next);
    }
    const bool goalIsGone = !_currentTarget || !_currentTarget->IsActiveInHierarchy();
    // A goal that was destroyed or hidden is replaced at once, without waiting for the interval.
    // Unscaled time keeps this going while the game is paused.
    if (Time::UnscaledNow() >= _nextRetargetAt || goalIsGone) RefreshTarget(false);
}

// Stages.

Tutorial::TutorialStage Tutorial::ResolveStage() {
    const int saved = Preferences::GetInt(KeyPref::KEY_TUTORIAL_JUMPEVO_LINE_STAGE);
    // A bought egg outweighs whatever stage was saved.
    if (HasBoughtEgg() || saved >= static_cast<int>(Complete)) return Complete;
    if (saved >= static_cast<int>(MapPoint1)) return static_cast<TutorialStage>(saved);
    // No stage has been saved yet. With the shoe shop already open, the way there can be left out.
    return IsShoeShopOpened() ? StageAfterShoeShop() : MapPoint1;
}

Tutorial::TutorialStage Tutorial::StageAfterShoeShop() const {
    return HasEnoughCoinForEgg() ? EggShop : WaitForEggCoin;
}

Tutorial::TutorialStage Tutorial::NextStage() {
    switch (_stage) {
        case MapPoint1:
        case MapPoint2:
        case MapPoint3:
            // Adds 1 once the point is reached and 0 before, so the three map points must follow
            // one another in the enum, with the stage after them next.
            return static_cast<TutorialStage>(static_cast<int>(_stage) + IsMapPointReached(MapPointOf(_stage)));
        case ShoeShop:
            return IsShoeShopOpened() ? StageAfterShoeShop() : _stage;
        case WaitForEggCoin:
            return StageAfterShoeShop();
        case EggShop:
            // Does not fall back to WaitForEggCoin when the coins are spent on something else.
            return HasBoughtEgg() ? Complete : _stage;
        default:
            return _stage;
    }
}

void Tutorial::SetStage(TutorialStage stage) {
    Preferences::SetInt(KeyPref::KEY_TUTORIAL_JUMPEVO_LINE_STAGE, static_cast<int>(stage));
    Preferences::Flush();
    EnterStage(stage);
}

void Tutorial::EnterStage(TutorialStage stage) {
    _stage = stage;
    // Forced, so that the line is sent again even if the new stage has the same goal. Complete has
    // no goal, which hides the line before the component is switched off.
    RefreshTarget(true);
    if (stage == Complete) SetEnabled(false);
}

void Tutorial::ResetFirstTimeTutorialProgress() {
    for (const std::string_view key :
         {KeyPref::KEY_TUTORIAL_JUMPEVO_LINE_STAGE, KeyPref::KEY_FINISH_TUTORIAL_JUMPEVO_FIRST_GACHA,
          KeyPref::KEY_FINISH_TUTORIAL_UI_EVO_HAND}) {
        Preferences::DeleteKey(key);
    }
    Preferences::Flush();
    _stage = MapPoint1;
    // With no current target, the next OnFrame looks for a goal straight away.
    _currentTarget = _pushedTarget = nullptr;
    Log::Info("Reset Vezo Dazuverar first-time tutorial progress.");
}

// The line.

SceneObject* Tutorial::GoalOfStage() const {
    if (_stage == ShoeShop) return FindFirstShoeTarget();
    if (_stage == EggShop) return FindFirstEggTarget();
    return GetMapPointTarget(MapPointOf(_stage));
}

void Tutorial::RefreshTarget(bool force) {
    _nextRetargetAt = Time::UnscaledNow() + kRetargetInterval;
    _currentTarget = GoalOfStage();
    if (_currentTarget && _currentTarget->IsActiveInHierarchy()) {
        PushLineTarget(*_currentTarget, force);
    } else {
        HideLine();
    }
}

void Tutorial::PushLineTarget(SceneObject& target, bool force) {
    if (!settings.lineTutorial) settings.lineTutorial = Scenes::FindFirst<LineTutorial>(Inactive::Include);
    if (!settings.lineTutorial) {
        // The search is repeated at each push, but the warning is given only once.
        if (!std::exchange(_warnedMissingLineTutorial, true)) {
            Log::Warning("JumpEvolutionFirstTimeTutorial khong tim thay LineTutorial trong scene.");
        }
        return;
    }
    if (!force && _pushedTarget == &target) return;
    _pushedTarget = target;
    EventLineTutorial::Trigger(&target);
}

void Tutorial::HideLine() {
    // Forgotten, so that the same goal is sent again when it comes back into view.
    _pushedTarget = nullptr;
    EventLineTutorial::Trigger(nullptr);
}

// Conditions.

bool Tutorial::IsShoeShopOpened() {
    if (!settings.shoeShopGui) {
        // Inactive objects are searched too, because a closed shop has to be found before it can
        // be seen to open.
        if (auto* shop = Scenes::FindFirst<ShopShoeGUI>(Inactive::Include)) settings.shoeShopGui = shop->Object();
    }
    return settings.shoeShopGui && settings.shoeShopGui->IsActiveInHierarchy();
}

int Tutorial::ResolveEggCoinThreshold() const {
    if (FirstGachaCoinThresholdOverride() > 0) return FirstGachaCoinThresholdOverride();
    return CheapestEggPrice().value_or(kNoEggPrice);
}

bool Tutorial::HasEnoughCoinForEgg() const {
    const int price = ResolveEggCoinThreshold();
    // A price of 0 or less, or none at all, counts as not affordable, so the tutorial goes on
    // waiting.
    return price > 0 && price < kNoEggPrice && Pref::GameCoin() >= static_cast<float>(price);
}

SceneObject* Tutorial::GetMapPointTarget(int index) const {
    return index >= 0 && index < std::ssize(settings.mapPoints) ? settings.mapPoints[index].Get() : nullptr;
}

bool Tutorial::IsMapPointReached(int index) const { return IsNearTarget(GetMapPointTarget(index), kReachDistance); }

bool Tutorial::IsNearTarget(const SceneObject* target, float distance) const {
    const GameManager* session = GameManager::Instance();
    // Without a target, session or player nothing counts as reached, and the stage stays as it is.
    if (!target || !session || !session->Player()) return false;
    return glm::length(Flat(target->Position() - session->Player()->Object().Position())) <= distance;
}
