#pragma once

#include "engine/scene/component.h"

class Label;

/// The item packs: three packs of currency that cost nothing, and three bundles of booster uses for diamonds.
class ShopItemUI final : public Component {
public:
    static constexpr int kEternalAllBoostersExtra = 15;
    static constexpr int kDiamondBoosterPrice = 50;
    static constexpr int kDiamondBoosterStack = 3;

    struct Pack {
        int cup = 0;
        int coin = 0;
        int diamond = 0;
        // Optional.
        Ref<Label> txtCup;
        Ref<Label> txtCoin;
        Ref<Label> txtDiamond;
    };
    struct Settings {
        Pack prism{50, 40, 35};
        Pack nexus{45, 55, 40};
        Pack eternal{60, 50, 65};
    } settings;

    void ApplyPackPrism();
    void ApplyPackNexus();
    /// Also adds free uses of each booster.
    void ApplyPackEternal();

    /// False when there are too few diamonds. The carpet is the jetpack.
    bool TryBuyDiamondCarpet();
    bool TryBuyDiamondShield();
    bool TryBuyDiamondJumpPower();
    void BuyDiamondCarpet() { TryBuyDiamondCarpet(); }
    void BuyDiamondShield() { TryBuyDiamondShield(); }
    void BuyDiamondJumpPower() { TryBuyDiamondJumpPower(); }

private:
    void OnEnable() override;
};
