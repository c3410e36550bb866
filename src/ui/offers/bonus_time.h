#pragma once

#include <vector>

#include "engine/graphics/paint/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;

enum class BonusTimeType { Coin, Diamond };

struct BonusTimeData {
    float rewardAmount = 0;
    Sprite rewardSprite;
    BonusTimeType bonusTimeType = BonusTimeType::Coin;
};

/// Shows one gift of the cycle.
class ItemRwBonusSlot final : public Component {
public:
    struct Settings {
        Ref<Image> imgReward;
        Ref<SceneObject> slected;  ///< Highlights the next gift.
        Ref<Label> txtRewardAmount;
    } settings;

    void SetData(const BonusTimeData& gift) const;
    void Select(bool selected) const { settings.slected->SetActive(selected); }
};

/// The gift that comes with play time: the next of a cycle that starts afresh in every scene.
class UIBonusTime final : public Component {
public:
    struct Settings {
        std::vector<BonusTimeData> bonusTimeDatas;
        std::vector<Ref<ItemRwBonusSlot>> itemRwBonusSlots;  ///< One for each gift.
    } settings;

    int BonusSlotCount() const;

    void ButtonClaim();
    void ButtonClaimX3();
    /// Starts the wait for the next gift. Closing the popup is left to the hub.
    void ButtonCloseWithoutReward();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void ApplyClaimReward(int factor);

    int _currentIndex = 0;
    bool _claimed = false;  ///< Since the popup last opened.
    int _claims = 0;
};
