#pragma once

#include "framework/pools/pooler_object.h"
#include "ui/pets/egg_shop.h"
#include "ui/pets/ui_item_pet_shop.h"

class Animator;
class UiRect;

/// A visit to an egg stand: its popup, the purchase, the opening, the reveal, and back to the popup. Its own object
/// stays on, to hear the stands.
class UIEggOpen final : public Component {
public:
    struct PetRewardBannerSlot {
        Ref<SceneObject> root;
        PetView view;
    };

    struct Settings {
        // The shop.
        Ref<SceneObject> objPopupShop;
        Ref<Label> txtIndexRewardAds;
        Ref<Label> txtCoin;
        Ref<SceneObject> btnCoin;
        Ref<SceneObject> btnAds;
        PoolerObject<UIItemPetShop> poolerPetItemTop;
        PoolerObject<UIItemPetShop> poolerPetItemBottom;
        Ref<SceneObject> objTutorialUIGachaPet;  ///< Shown until the first purchase.

        // The opening.
        Ref<SceneObject> uiEggOpen;
        std::vector<Ref<Image>> imgEggs;
        Ref<Animator> eggAnimator;  ///< Its "shake" ends in ShowRewardEgg.

        // The reveal.
        Ref<SceneObject> rewardEgg;
        PetRewardBannerSlot mainReward;
        std::vector<PetRewardBannerSlot> rewardBannerSlots;  ///< An advert purchase fills these too.
        std::vector<Ref<UiRect>> rewardEggBanners;           ///< They drop away on the claim.
    } settings;

    void OnEvent(const EventOpenEgg& event);
    void InitShop();
    void ButtonGetEggCoin();
    void ButtonGetEggAds();
    void ButtonClosePopupShopEgg();
    static bool IsCompanionPetBagFull();

    /// Hatches the pets and puts them in the bag at once, each that does not fit paid in cups, so that a game closed
    /// while the eggs shake keeps what was paid for; the eggs then shake and reveal them.
    void EggOpen(bool autoOpen, int rewardPetCount);
    void ButtonClickOpen() {}
    void OnEggShakeDone() { ShowRewardEgg(); }
    /// Shows the pets that the opening hatched.
    void ShowRewardEgg();
    void ButtonClaimReward();
    void PlayRewardAnimation(std::function<void()> onComplete);

    int GetRewardBannerSlotCapacity() const { return static_cast<int>(settings.rewardBannerSlots.size()) + 1; }
    /// 0 is the main one; null beyond the last.
    const PetRewardBannerSlot* GetRewardBannerSlot(int index) const;
    static void SetRewardBannerSlotVisible(const PetRewardBannerSlot* slot, bool visible);
    static void ApplyPetToRewardBannerSlot(const PetRewardBannerSlot* slot, const PetAsset& pet);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void ShowAdvertProgress() const;
    void CountAdvert(const Ref<EggShop>& stand);
    void CompletePurchase(int pets);
    /// Null, with a warning, when the egg gives nothing.
    const PetAsset* RollPet() const;
    void Hatch(int pets);

    Ref<EggShop> _eggShop;
    std::function<void()> _callBack;
    std::vector<Vec2> _rewardBannerStartPositions;
    bool _isFinishTutorialUIGachaPet = false;
    int _pendingRewardPetCount = 1;
    std::vector<int> _hatchedPetIds;
    int _hatchedOverflowCups = 0;
};
