#include "ui/offers/bonus_time.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "flow/session/game_manager.h"
#include "services/adverts.h"
#include "ui/gui_manager.h"
#include "ui/offers/grants.h"

namespace {

constexpr auto kPlacement = AnalyticsEventMKTEnum::popup_checkpoint;
constexpr int kAdvertFactor = 3;

}  // namespace

void ItemRwBonusSlot::SetData(const BonusTimeData& gift) const {
    settings.imgReward->SetSprite(gift.rewardSprite);
    settings.txtRewardAmount->SetText(fmt::format("{}", gift.rewardAmount));
}

int UIBonusTime::BonusSlotCount() const {
    return static_cast<int>(std::min(settings.bonusTimeDatas.size(), settings.itemRwBonusSlots.size()));
}

void UIBonusTime::ButtonClaim() {
    Adverts::InterstitialThen(*this, kPlacement, [this] { ApplyClaimReward(1); });
}

void UIBonusTime::ButtonClaimX3() {
    // The reward may come in after the advert has closed, and after the popup has closed and opened again: it pays
    // only while the gift it was watched for is still unclaimed.
    Adverts::Rewarded(*this, kPlacement, [this, claims = _claims] {
        if (claims == _claims) ApplyClaimReward(kAdvertFactor);
    });
}

void UIBonusTime::ButtonCloseWithoutReward() {
    if (GameManager* session = GameManager::Instance()) session->ResetBonusGiftSchedule();
}

void UIBonusTime::OnEnable() {
    _claimed = false;
    if (_currentIndex >= BonusSlotCount()) _currentIndex = 0;
    int index = 0;
    for (const Ref<ItemRwBonusSlot>& slot : settings.itemRwBonusSlots) slot->Select(index++ == _currentIndex);
}

void UIBonusTime::OnFirstFrame() {
    if (settings.bonusTimeDatas.size() != settings.itemRwBonusSlots.size()) {
        return Log::Error("ItemRwBonusSlot and BonusTimeData length mismatch");
    }
    auto gift = settings.bonusTimeDatas.begin();
    for (const Ref<ItemRwBonusSlot>& slot : settings.itemRwBonusSlots) slot->SetData(*gift++);
}

void UIBonusTime::ApplyClaimReward(int factor) {
    // One gift for each opening: the reward of an advert may still come in after the gift was claimed without it.
    if (std::exchange(_claimed, true)) return;
    ++_claims;
    if (_currentIndex < std::ssize(settings.bonusTimeDatas)) {
        const BonusTimeData& gift = settings.bonusTimeDatas[static_cast<std::size_t>(_currentIndex++)];
        const bool coins = gift.bonusTimeType == BonusTimeType::Coin;
        Grants::Currency(coins ? CollectInMapType::Coin : CollectInMapType::Diamond,
                         static_cast<float>(factor) * (coins ? gift.rewardAmount : std::trunc(gift.rewardAmount)));
    }
    ButtonCloseWithoutReward();
    // Closed already when a late reward comes in, it has no pause of its own to end, and another popup may hold one.
    if (Object().IsActive()) GuiManager::Instance().ButtonClosePopupBonusTime();
}
