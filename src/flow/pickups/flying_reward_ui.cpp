/*
 * Flies bursts of icons to a counter, using pooled items. SpawnBurst works out the common end
 * point, then takes an item for each icon, fills it in and plays it; when its sequence completes,
 * Release hides it and puts it back. _created lists every item made and _free only the idle ones,
 * so Drain can also reach those still in flight.
 */
#include "flow/pickups/flying_reward_ui.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/ui_rect.h"
#include "framework/singletons/instance_slot.h"

namespace FlyingRewardUI {
namespace {

// As it sets off, an item shrinks a little and swells back.
constexpr float kDipScale = 0.92f;
// The length of one way. The scale tween runs there and back, so with a flight of 0.65 s the item
// is smallest after about 0.23 s and back to full size after about 0.46 s, at 70% of the flight.
constexpr float kDipShareOfFlight = 0.35f;

template <class T>
void FindIfUnset(Ref<T>& field, const SceneObject& parent, std::string_view childName) {
    // A field that is already set skips the search, so reused items look up their children only
    // once.
    const SceneObject* child = field ? nullptr : parent.Find(childName);
    if (child) field = child->Get<T>();
}

}  // namespace

void FlyingRewardUIItem::Setup(const Sprite& iconSprite, std::string_view amountLabel) {
    FindIfUnset(settings.icon, Object(), "Icon");
    FindIfUnset(settings.amountText, Object(), "Amount");
    if (settings.icon) {
        settings.icon->SetSprite(iconSprite);
        // Set both ways because items are reused: one that was last shown without a sprite must
        // come back on.
        settings.icon->SetEnabled(static_cast<bool>(iconSprite));
    }
    if (settings.amountText) settings.amountText->SetText(amountLabel);
}

void FlyingRewardUIItem::Play(Vec2 start, Vec2 end, float duration, Ease ease, float delay,
                              std::function<void()> release) {
    StopActiveTween();
    // A pooled item still has the position and scale its last flight left, so both are reset
    // before it is made visible.
    Object().SetLocalPosition(Vec3(start, 0)).SetLocalScale(1).SetActive(true);
    _sequence = Tweens::MakeSequence(*this);
    // The item already shows at its start during the delay. Join lets the scaling run alongside
    // the move and not after it.
    _sequence.AppendInterval(std::max(0.0f, delay))
        .Append(Tweens::LocalMove(Object(), Vec3(end, 0), duration).SetEase(ease))
        .Join(Tweens::Scale(Object(), kDipScale, kDipShareOfFlight * duration).SetLoops(2, LoopType::Yoyo))
        .InRealTime()
        .OnComplete(std::move(release));
}

void FlyingRewardUIItem::HideForPool() {
    StopActiveTween();
    Object().SetActive(false);
}

FlyingRewardUIController* FlyingRewardUIController::Instance() {
    return InstanceSlot<FlyingRewardUIController>().Get();
}

void FlyingRewardUIController::SpawnBurst(const UiRect& targetIcon, const Sprite& iconSprite,
                                          std::string_view amountText, int count) {
    if (!settings.itemPrefab || !settings.poolParent) return;
    const UiRect& area = *settings.poolParent;
    // The counter may sit under another parent, so its centre goes through screen coordinates into
    // those of the pool's parent, in which the items move.
    const Vec2 end = area.ScreenToLocal(targetIcon.LocalToScreen(targetIcon.LocalRect().Center()));
    for (int i = 0; i < count; ++i) {
        const float delay = Random().Range(0.0f, settings.maxStaggerDelay);
        const Vec2 start =
            area.LocalRect().Center() + Random().InsideUnitCircle() * std::max(0.0f, settings.spawnDiskRadiusPx);
        FlyingRewardUIItem& item = Get();
        // A reused item would keep its old place among its siblings; this moves it to the end.
        item.Object().SetSiblingIndex(area.Object().ChildCount());
        item.Setup(iconSprite, amountText);
        // Holding the item by reference relies on items living until Drain, which stops each
        // sequence before it destroys the object.
        item.Play(start, end, settings.flightDuration, settings.moveEase, delay, [this, &item] { Release(item); });
    }
}

void FlyingRewardUIController::OnCreate() {
    if (Instance()) {
        Log::Warning("[FlyingRewardUI] Multiple controllers; destroying duplicate.");
        return Object().Destroy();
    }
    InstanceSlot<FlyingRewardUIController>() = this;
    // Must come before the prewarming, as Create puts its items under poolParent.
    if (!settings.poolParent) settings.poolParent = Object().Get<UiRect>();
    if (!settings.itemPrefab || !settings.poolParent) return;
    for (int i = 0; i < settings.prewarmCount; ++i) _free.emplace_back(Create());
}

FlyingRewardUIItem& FlyingRewardUIController::Create() {
    SceneObject& object = Instantiate(settings.itemPrefab, &settings.poolParent->Object()).SetActive(false);
    // Its tweens place it; a layout on the pool's parent must not.
    object.GetOrAdd<IgnoreLayout>();
    return *_created.emplace_back(object.Require<FlyingRewardUIItem>());
}

// Takes the item that was returned last, and makes a new one when none is idle, so a burst is
// never cut short by the pool's size.
FlyingRewardUIItem& FlyingRewardUIController::Get() {
    if (_free.empty()) return Create();
    FlyingRewardUIItem& item = *_free.back();
    _free.pop_back();
    return item;
}

void FlyingRewardUIController::Release(FlyingRewardUIItem& item) {
    item.HideForPool();
    _free.emplace_back(item);
}

void FlyingRewardUIController::Drain() {
    for (const Ref<FlyingRewardUIItem>& item : _created) {
        // An item may be gone already, for instance destroyed along with its parent.
        if (!item) continue;
        item->StopActiveTween();
        item->Object().Destroy();
    }
    _created.clear();
    _free.clear();
}

}  // namespace FlyingRewardUI
