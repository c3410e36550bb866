/*
 * Runs the egg popup from walking up to a stand to claiming the pets. The stand's event fills the
 * shop; a coin or advert purchase closes it, rolls the pets and puts them in the bag at once, and
 * only then starts the egg animation. ShowRewardEgg later displays the stored results, and
 * claiming them plays the banners out and brings the shop back. The current stand is shared by all
 * these steps, so it must be set before the shop is filled or an egg is rolled.
 */
#include "ui/pets/ui_egg_open.h"

#include "data/data_manager.h"
#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/message_bus.h"
#include "flow/evolution/jump_evolution_first_time_tutorial.h"
#include "framework/helpers/helper.h"
#include "services/adverts.h"
#include "services/backend_util.h"
#include "ui/gui_manager.h"
#include "ui/number_shorten_format.h"

namespace {

using PimEx::Helper::SetAcive;

// An egg with five pets fills three cells of the top row and leaves two for the bottom one.
constexpr std::size_t kTopRowPets = 3;
// Paid for each pet that the bag does not take: two lost pets give 50 cups.
constexpr int kCupsPerLostPet = 25;
constexpr float kBannerDrop = 500;
constexpr float kBannerDropSeconds = 0.6f;

void FillRow(PoolerObject<UIItemPetShop>& row, std::span<const EggShopItem> items) {
    int count = 0;
    for (const EggShopItem& item : items) {
        UIItemPetShop& cell = row.Spawn(count++);
        // A pet that the catalogue does not know is left out, rather than shown in a cell that still holds the pet
        // it showed for another egg.
        cell.Object().SetActive(cell.Init(item));
    }
    row.Hide(count);
}

void Say(std::string_view message) { GuiManager::Instance().ShowMess(message); }

}  // namespace

void UIEggOpen::OnCreate() {
    for (const Ref<UiRect>& banner : settings.rewardEggBanners) {
        // A missing banner still gets an entry, so positions and banners share their indices in
        // PlayRewardAnimation.
        _rewardBannerStartPositions.push_back(banner ? banner->AnchoredPosition() : Vec2(0));
    }
}

void UIEggOpen::OnEnable() {
    MessageBus::Subscribe<EventOpenEgg>(*this, [this](const EventOpenEgg& event) { OnEvent(event); });
}

void UIEggOpen::OnFirstFrame() {
    SetAcive(settings.uiEggOpen, false);
    SetAcive(settings.rewardEgg, false);
    _isFinishTutorialUIGachaPet = Preferences::GetInt(KeyPref::KEY_FINISH_TUTORIAL_UI_GACHA_PET) == 1;
}

void UIEggOpen::OnDisable() { MessageBus::Unsubscribe<EventOpenEgg>(*this); }

// The shop.

void UIEggOpen::OnEvent(const EventOpenEgg& event) {
    _eggShop = event.eggShop;
    InitShop();
    // Kept until the popup is closed by its button, which also gives back the controller that is
    // switched off here.
    _callBack = event.callBack;
    GuiManager::Instance().ActiveController(false);
}

void UIEggOpen::InitShop() {
    if (!_eggShop) return;
    ShowAdvertProgress();
    settings.txtCoin->SetText(NumberShortenFormat::FormatBigInteger(_eggShop->GoldRequire()));
    SetAcive(settings.btnCoin, !_eggShop->settings.isHiddenBuyGold);
    SetAcive(settings.btnAds, _eggShop->AdsRequire() > 0);

    const std::span<const EggShopItem> pets = _eggShop->ArrEggShopItem();
    const std::size_t top = std::min(pets.size(), kTopRowPets);
    // The split is at most the number of pets, so with three or fewer the bottom row gets an empty
    // span and hides its cells.
    FillRow(settings.poolerPetItemTop, pets.first(top));
    FillRow(settings.poolerPetItemBottom, pets.subspan(top));
    SetAcive(settings.objPopupShop, true);
    SetAcive(settings.objTutorialUIGachaPet, !_isFinishTutorialUIGachaPet);
}

void UIEggOpen::ShowAdvertProgress() const {
    settings.txtIndexRewardAds->SetText(fmt::format("{}/{}", _eggShop->AmountAdsView(), _eggShop->AdsRequire()));
}

bool UIEggOpen::IsCompanionPetBagFull() { return DataManager::Instance().OwnedPets().Count() >= Pref::MaxSlotPetBag(); }

void UIEggOpen::ButtonGetEggCoin() {
    // Each refusal comes before the coins are touched. A balance equal to the price is enough.
    if (IsCompanionPetBagFull()) return Say("Bag full!");
    const std::optional<int> cost = _eggShop->TryGetCoinCostAsInt();
    if (!cost) return Say("Giá quá lớn cho xu hiện tại.");
    if (Pref::GameCoin() < static_cast<float>(*cost)) return Say("Not enough coin!");
    BackendUtil::Instance().LogEventBuySkin(AnalyticsEventMKTEnum::gacha_pet_buy_coin, _eggShop->ID());
    Pref::SetGameCoin(Pref::GameCoin() - static_cast<float>(*cost));
    // Coins buy a single pet, while a finished row of adverts buys one for each reward banner
    // slot.
    CompletePurchase(1);
}

void UIEggOpen::ButtonGetEggAds() {
    if (IsCompanionPetBagFull()) return Say("Bag full!");
    const std::string placement = fmt::format("{}_{}", ToString(AnalyticsEventMKTEnum::btn_buy_egg), _eggShop->ID());
    // The reward may come in after the advert has closed, when the player may be at another stand by then; it counts
    // for the stand that it was watched at.
    Adverts::Rewarded(*this, placement, [this, stand = _eggShop] { CountAdvert(stand); });
}

void UIEggOpen::CountAdvert(const Ref<EggShop>& stand) {
    // The stand may be gone by the time the reward arrives, and then there is nothing to count
    // for.
    if (!stand) return;
    const int watched = SaturatingAdd(stand->AmountAdsView(), 1);
    const bool paid = watched >= stand->AdsRequire();
    // Reaching the goal starts the count over. With three adverts required and two saved, this one
    // makes three, so 0 is saved, the label reads "0/3" and the eggs open.
    stand->SetAmountAdsView(paid ? 0 : watched);
    if (stand != _eggShop) {
        // An unfinished count for another stand is saved without disturbing the shop now on show.
        if (!paid) return;
        // The eggs that open are that stand's, and its popup is the one to come back to.
        _eggShop = stand;
        InitShop();
    }
    ShowAdvertProgress();
    if (paid) CompletePurchase(GetRewardBannerSlotCapacity());
}

void UIEggOpen::CompletePurchase(int pets) {
    JumpEvolutionFirstTimeTutorial::NotifyFirstGachaEggPurchased();
    SetAcive(settings.objPopupShop, false);
    EggOpen(true, pets);
    // The exchange returns the old flag, so the tutorial is hidden and saved as finished at the
    // first purchase only, and later ones stop here.
    if (std::exchange(_isFinishTutorialUIGachaPet, true)) return;
    SetAcive(settings.objTutorialUIGachaPet, false);
    Preferences::SetInt(KeyPref::KEY_FINISH_TUTORIAL_UI_GACHA_PET, 1);
    Preferences::Flush();
}

void UIEggOpen::ButtonClosePopupShopEgg() {
    SetAcive(settings.objPopupShop, false);
    GuiManager::Instance().ActiveController(true);
    if (_callBack) _callBack();
}

// The opening and the reveal.

void UIEggOpen::EggOpen(bool autoOpen, int rewardPetCount) {
    _pendingRewardPetCount = std::max(1, rewardPetCount);
    int index = 0;
    for (const Ref<Image>& egg : settings.imgEggs) {
        if (_eggShop) egg->SetSprite(_eggShop->EggSprite());
        // Shows as many eggs as there are pets to come, as far as the images go; a coin purchase
        // shows just the first.
        egg->Object().SetActive(index++ < _pendingRewardPetCount);
    }
    // Rolled before the animation starts, so what the player gets does not depend on seeing it
    // through to the end.
    Hatch(_pendingRewardPetCount);
    SetAcive(settings.uiEggOpen, true);
    if (autoOpen && settings.eggAnimator) settings.eggAnimator->SetTrigger("shake");
}

void UIEggOpen::Hatch(int pets) {
    _hatchedPetIds.clear();
    _hatchedOverflowCups = 0;
    for (int index = 0; index < pets; ++index) {
        const PetAsset* pet = RollPet();
        // Ends the whole batch: the pets rolled so far are kept, and no cups are paid for the
        // rest.
        if (!pet) break;
        // Stored before the attempt to add it, so a pet that the bag turns away still appears on a
        // banner. With one place free and three pets rolled, all three are shown, one is kept and
        // 50 cups are paid.
        _hatchedPetIds.push_back(pet->id);
        if (!DataManager::Instance().TryAddCompanionPetFromGacha(pet->id)) _hatchedOverflowCups += kCupsPerLostPet;
    }
    if (_hatchedOverflowCups > 0) Pref::AddEvoCupCount(_hatchedOverflowCups);
    DataManager::Instance().EquipBestCompanionPets();
}

void UIEggOpen::ShowRewardEgg() {
    SetAcive(settings.uiEggOpen, false);
    SetAcive(settings.rewardEgg, true);
    _pendingRewardPetCount = 1;
    for (int index = 0; index < GetRewardBannerSlotCapacity(); ++index) {
        SetRewardBannerSlotVisible(GetRewardBannerSlot(index), false);
    }

    int index = 0;
    // The results are taken out as they are shown, and the cups below likewise, so a second call
    // repeats neither pets nor message. The cups were already paid in Hatch; here they are only
    // announced.
    for (const int id : std::exchange(_hatchedPetIds, {})) {
        const PetAsset* pet = DataManager::Instance().GetPetAsset(id);
        if (!pet || index >= GetRewardBannerSlotCapacity()) break;
        // Visible first, then filled. For a slot without a root, making it visible switches every
        // rarity look off, and the other order would wipe out the one that Show turns on.
        SetRewardBannerSlotVisible(GetRewardBannerSlot(index), true);
        ApplyPetToRewardBannerSlot(GetRewardBannerSlot(index++), *pet);
    }
    if (const int overflow = std::exchange(_hatchedOverflowCups, 0); overflow > 0) {
        Say(fmt::format("Bag full! +{} cups", overflow));
    }
}

// Null when the stand is missing, its egg gives nothing, or the rolled id is not in the catalogue.
// Hatch takes any of these as the end of the batch.
const PetAsset* UIEggOpen::RollPet() const {
    const EggShopItem* item = _eggShop ? _eggShop->Gacha() : nullptr;
    if (!item) {
        Log::Warning("No egg reward found!");
        return nullptr;
    }
    const PetAsset* pet = DataManager::Instance().GetPetAsset(item->id);
    if (!pet) Log::Warning("Invalid companion PetAsset id: {}", item->id);
    return pet;
}

void UIEggOpen::ButtonClaimReward() {
    // The shop returns only after the banners have dropped, so it does not cover them on the way.
    PlayRewardAnimation([this] {
        SetAcive(settings.objPopupShop, true);
        DataManager::Instance().EquipBestCompanionPets();
    });
}

void UIEggOpen::PlayRewardAnimation(std::function<void()> onComplete) {
    // A second press must not finish the claim twice.
    if (Tweens::IsTweening(*this)) return;
    SetAcive(settings.rewardEgg, true);
    if (settings.rewardEggBanners.empty()) return onComplete();

    const auto lower = [this](float drop) {
        for (std::size_t i = 0; i < settings.rewardEggBanners.size(); ++i) {
            UiRect* banner = settings.rewardEggBanners[i].Get();
            // Measured from the stored start, not the present position, so the steps do not add
            // up. A drop of 500 puts a banner 500 below its start, and the easing first lifts it
            // slightly above.
            if (banner) banner->SetAnchoredPosition(_rewardBannerStartPositions[i] - Vec2(0, drop));
        }
    };
    Tweens::Value(*this, 0, kBannerDrop, kBannerDropSeconds, lower)
        .SetEase(Ease::InBack)
        .OnComplete([this, lower, onComplete = std::move(onComplete)] {
            // Puts the banners back at their start, or the next reveal would show them where this
            // one left them.
            lower(0);
            SetAcive(settings.rewardEgg, false);
            onComplete();
        });
}

const UIEggOpen::PetRewardBannerSlot* UIEggOpen::GetRewardBannerSlot(int index) const {
    if (index < 0 || index >= GetRewardBannerSlotCapacity()) return nullptr;
    // Slot 0 is the main reward and the others follow from the list, so index 2 reads its element
    // 1. The capacity must therefore not exceed the list's size plus one.
    return index == 0 ? &settings.mainReward : &settings.rewardBannerSlots[static_cast<std::size_t>(index - 1)];
}

void UIEggOpen::SetRewardBannerSlotVisible(const PetRewardBannerSlot* slot, bool visible) {
    if (!slot) return;
    // A root switches the whole slot at once. Without one, the parts of the view are switched one
    // by one.
    if (slot->root) {
        slot->root->SetActive(visible);
    } else {
        slot->view.SetVisible(visible);
    }
}

void UIEggOpen::ApplyPetToRewardBannerSlot(const PetRewardBannerSlot* slot, const PetAsset& pet) {
    if (slot) slot->view.Show(pet);
}
