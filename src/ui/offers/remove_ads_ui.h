#pragma once

#include <string>

#include "engine/scene/component.h"

enum class RemoveAdsPack;

/// Three tiers of supporter, of which the upper two bring things to wear. The advert service is told of each, but
/// keeps no tier and goes on showing adverts.
class RemoveAdsUI final : public Component {
public:
    struct Settings {
        // Over each tier's button, with a text somewhere below it.
        Ref<SceneObject> btnNormalBuyed;
        Ref<SceneObject> btnVipBuyed;
        Ref<SceneObject> btnProBuyed;
        std::string exactPackOwnedText = "Owned";
        std::string includedFromHigherPackText = "Included";
    } settings;

    void ApplyNormalPack();
    /// Opens the VIP keyboards.
    void ApplyVipPack();
    /// That, and every skin and wing.
    void ApplyProPack();
    /// The first time ever, by way of an interstitial.
    void ButtonClose();

    static bool HasNormalOrHigher();
    static bool HasVipOrHigher();
    static bool HasPro();
    /// The skins and wings, if the tier brings them.
    static void ApplyCosmeticRewardsUpTo(RemoveAdsPack pack);
    static void UnlockAllSkins();
    static void UnlockAllWings();
    static void UnlockAllShoes();
    static void UnlockAllCompanionPetsOnceEach();

private:
    void OnEnable() override;
    void Apply(RemoveAdsPack pack);
    void GrantRewards(RemoveAdsPack pack) const;
    void RefreshBuyedIndicator(const Ref<SceneObject>& indicator, RemoveAdsPack tier) const;
};
