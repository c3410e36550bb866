/*
 * Builds the popups that give something away: the fan club, the starter pack with its tile, the
 * play-time gift and three jetpack offers. Each builder puts a component on the popup's root,
 * connects the buttons to it and hands it the labels and objects it has to change. The roots end
 * up in the hub's settings, where the starter pack stores its popup and tile itself while the
 * other builders return theirs. Club cards, small prizes and gift slots come from loops over
 * tables, so a new entry also needs room in its row.
 */
#include "content/screens/popups/gift_popups.h"

#include "content/screens/kit/kit.h"
#include "content/screens/map_screens.h"
#include "content/screens/popups/offer_popup.h"
#include "data/audio/audio_play.h"
#include "data/catalogues/model_so.h"
#include "data/pets/pet_list_asset.h"
#include "framework/motion/appear_anims.h"
#include "ui/gui_manager.h"
#include "ui/offers/bonus_time.h"
#include "ui/offers/jetpack_offers.h"
#include "ui/offers/remove_ads_ui.h"
#include "ui/offers/starter_pack.h"
#include "ui/small_panels.h"

namespace Screens {
namespace {

using namespace Kit;

// This id and the pet's below are used twice, for the prize cards and for the pack component, so
// that the cards show what the component is given.
constexpr int kStarterSkin = 12;
constexpr int kStarterPet = 7;

// One card of the fan club. The two member pointers let a single loop wire every tier: `apply` is
// the method that Join calls, and `indicator` names the settings field that receives the card's
// "Owned" plate.
struct Tier {
    const char* name;
    const char* icon;
    const char* promise;
    const char* thanks;
    Palette palette;
    void (RemoveAdsUI::*apply)();
    Ref<SceneObject> RemoveAdsUI::Settings::*indicator;
};

// No tier takes payment or stops the adverts, so nothing here says that it does.
const Tier kTiers[] = {
    {"Fan", "icons/life", "Our thanks for playing", "Thank you!", kCellPink, &RemoveAdsUI::ApplyNormalPack,
     &RemoveAdsUI::Settings::btnNormalBuyed},
    {"VIP", "icons/keyboard", "Opens the shop's VIP keyboard", "The VIP keyboard is in the shop!", kCellPurple,
     &RemoveAdsUI::ApplyVipPack, &RemoveAdsUI::Settings::btnVipBuyed},
    {"Pro", "icons/wings", "VIP, and every skin and wing", "Every skin and wing is yours!", kCellGold,
     &RemoveAdsUI::ApplyProPack, &RemoveAdsUI::Settings::btnProBuyed},
};

SceneObject& AddFanClub(MapScreens& screens) {
    const PopupParts popup = Popup(screens.popups, "FanClub", {"Fan club", {860, 528}, kPink});
    auto& club = popup.root.Add<RemoveAdsUI>();
    popup.close->clicked.Connect(club, &RemoveAdsUI::ButtonClose);
    // The invitation and the thanks lie in the same place, so a click on Join has to hide the
    // first when it shows the second.
    constexpr Placement kLine = Bottom(0, 44, 780, 44);
    SceneObject& invitation = Text(popup.panel, "Joining is free. Take your pick!", kLine, {.size = 28}).Object();
    Label& thanks = Text(popup.panel, "", kLine, {.size = 28, .color = kLemon});
    PopIn(thanks.Object());
    popup.root.Add<UIOptionRemote>({.optionOne = invitation, .optionTwo = thanks.Object()});

    SceneObject& row = Row(Well(popup.panel, Fill(26, 50, 26, 78)).Object(), Fill(), 14);
    for (const Tier& tier : kTiers) {
        SceneObject& card = Plate(row, tier.name, Sized(248, 368), tier.palette, 20).Object();
        Text(card, tier.name, Top(0, 36, 220, 48), {.size = 40});
        Sticker(card, tier.icon, Top(0, 136, 160, 140));
        Text(card, tier.promise, Top(0, 242, 216, 60), Dark(22, true));
        // Join and the "Owned" plate share this place. The plate starts switched off, and the
        // component gets it to show once the tier is held.
        constexpr Placement kButton = Bottom(0, 52, 200, 64);
        Button& join = TextButton(card, "Join", "Join", kButton);
        join.clicked.Connect(club, tier.apply);
        // `tier` is captured by reference and read at click time, long after the loop has ended.
        // That works because kTiers is a namespace-level table; a local one would leave the
        // reference dangling.
        join.clicked.Connect(thanks, [&invitation, &thanks, &tier] {
            invitation.SetActive(false);
            thanks.SetText(tier.thanks);
            thanks.Object().SetActive(true);
        });

        SceneObject& owned = Plate(card, "Owned", kButton, kMuted).Object();
        Text(owned, "", Fill(8), {.size = 30});
        // The dot binds tighter than `.*`, so `tier.indicator` is read first and then selects the
        // field: for the VIP tier this line sets `club.settings.btnVipBuyed`.
        club.settings.*tier.indicator = owned.SetActive(false);
    }
    return popup.root;
}

// The caption is returned beside the card because a reward component on the card may have to write
// the amount into it.
struct PrizeParts {
    SceneObject& card;
    Label& caption;
};

// `side` is the edge of the square card, and the caption pill is 18 narrower: 166 on a card of
// 184, 90 on one of 108.
PrizeParts AddPrize(SceneObject& row, std::string_view icon, std::string_view caption, float side,
                    const Palette& palette) {
    SceneObject& card = Plate(row, "Prize", Sized(side, side), palette, 20).Object();
    Sticker(card, icon, Fill(12, 8, 12, 34));
    return {card, Pill(card, "", caption, Bottom(0, 23, side - 18, 27), kInk).text};
}

/// A white ring round a card, with a word on it.
SceneObject& AddHighlight(SceneObject& card, std::string_view word) {
    // The negative inset makes the ring stand out by 9 on each side of the card. The cards that
    // use it have a corner radius of 20, and 20 + 9 = 29 is the ring's, so the two curves stay
    // parallel.
    SceneObject& ring = Group(card, "Highlight", Fill(-9));
    ring.Add<Image>({.boxes = {{{.color = kWhite, .radius = 29, .stroke = 6.5f}}}});
    Badge(ring, word, Top(0, 0, 76, 32), kGreen);
    return ring;
}

void AddStarterPrizes(SceneObject& stage) {
    SceneObject& stars = Row(stage, Top(0, 112, 700, 190), 24);
    // The catalogue returns null for an id it does not hold; the card is then left out and the row
    // goes on with what remains. The pet below is treated the same way.
    if (const ModelAsset* skin = Resources::Find<ModelSO>(ModelSO::kResource)->GetModelAssetById(kStarterSkin)) {
        AddPrize(stars, skin->avatarImage.path, "Skin: " + skin->name, 184, kCellGold);
    }
    if (const PetAsset* pet = Resources::Find<PetListAsset>(PetListAsset::kResource)->GetPetAssetById(kStarterPet)) {
        AddPrize(stars, pet->avatar.path, "Pet: " + pet->name, 184, kCellGold);
    }
    // Six cards of 108 and five gaps of 12 take 708 of the 740 units, so a seventh would not fit
    // at this size.
    SceneObject& rest = Row(stage, Bottom(0, 76, 740, 116), 12);
    using Pack = StarterPackUI;
    // The amounts are the pack's own constants, so the cards follow when the pack changes. The
    // three boosters share one number.
    const std::pair<const char*, int> amounts[] = {
        {"icons/coin", Pack::kCoins},         {"icons/diamond", Pack::kDiamonds},
        {"icons/cup", Pack::kCups},           {"icons/jetpack", Pack::kBoosterUses},
        {"icons/shield", Pack::kBoosterUses}, {"icons/jump_power", Pack::kBoosterUses}};
    for (const auto& [icon, amount] : amounts) {
        const PrizeParts prize = AddPrize(rest, icon, "", 108, kCellPurple);
        // The caption was built empty; the component gets that label and then the amount through
        // Init. The second argument is found by comparing amounts, not icons, so it marks the coin
        // card alone only while no other amount equals kCoins.
        prize.card.Add<UIRewardBonus>({.txtReward = prize.caption, .objSelect = AddHighlight(prize.card, "WOW")})
            .Init(amount, amount == Pack::kCoins);
    }
    stage.Add<UIAppear>({.ui = {stars, rest}});
}

void AddStarterPack(MapScreens& screens) {
    const PopupParts popup = Popup(screens.popups, "StarterPack", {"Starter pack", {812, 548}});
    Closes(*popup.close, popup.root);
    AddStarterPrizes(Showcase(popup.panel, Fill(26, 48, 26, 132)).Object());
    auto& pack = popup.root.Add<StarterPackUI>({
        .idSkins = {kStarterSkin},
        .idPet = kStarterPet,
        .txtTime = TimerPill(popup.panel, "", BottomLeft(130, 70, 160, 44)).text,
    });
    Button& take = TextButton(popup.panel, "Take", "Take it", Bottom(0, 70, 288, 78));
    // One click serves two components on the root: this one plays the claim sound, the next
    // connection runs the pack's own method.
    take.clicked.Connect(popup.root.Add<AudioPlay>({.soundType = SoundType::Claim}), &AudioPlay::PlayAudio);
    take.clicked.Connect(pack, &StarterPackUI::BtnBuy);

    // The offers object is held by pointer and must be set before this call. The caption is empty
    // because the tile uses it as its time text.
    Button& open = TileButton(*screens.offers, "StarterPack", "icons/gift", "", Sized(kTileWidth, kTileHeight), kPink);
    Opens(open, popup.root);
    Rattle(IconOf(open).Object());
    // The tile starts switched off and is also given to the hub. SetActive returns the object,
    // which is why the component can be added in the same chain.
    open.Object().SetActive(false).Add<BtnStarterPackUI>({.txtTime = CaptionOf(open), .starterPackPnl = pack});
    screens.gui.settings.btnStarterPack = open.Object();
    screens.gui.settings.starterPackUI = popup.root;
}

SceneObject& AddBonusGift(MapScreens& screens) {
    const PopupParts popup = Popup(screens.popups, "BonusGift", {"A gift for you!", {812, 400}});
    auto& bonus = popup.root.Add<UIBonusTime>();
    const Sprite coin = Resources::Load<Sprite>("icons/coin");
    const Sprite diamond = Resources::Load<Sprite>("icons/diamond");
    // The order here is the order of the slots. Coin entries leave the type out and rely on its
    // default, so just the diamond entries name one.
    bonus.settings.bonusTimeDatas = {{50, coin},
                                     {5, diamond, BonusTimeType::Diamond},
                                     {200, coin},
                                     {15, diamond, BonusTimeType::Diamond},
                                     {800, coin}};

    // Five cards of 126 and four gaps of 18 make 702, and the showcase is 812 - 52 = 760 wide. A
    // sixth gift would need 846.
    SceneObject& row = Row(Showcase(popup.panel, Fill(26, 48, 26, 132)).Object(), Fill(), 18);
    for (const BonusTimeData& gift : bonus.settings.bonusTimeDatas) {
        const Palette& palette = gift.bonusTimeType == BonusTimeType::Coin ? kCellGold : kCellPurple;
        SceneObject& card = Plate(row, "Gift", Sized(126, 150), palette, 20).Object();
        SceneObject& next = AddHighlight(card, "NOW");
        // Slots are appended in step with the gifts, so slot i belongs to gift i. The loop walks
        // one vector and grows the other, which keeps its iterators valid. Picture and amount
        // start empty, as the slot gets the widgets but not the gift.
        bonus.settings.itemRwBonusSlots.emplace_back(card.Add<ItemRwBonusSlot>({
            .imgReward = Sticker(card, "", Fill(18, 16, 18, 44)),
            .slected = next,
            .txtRewardAmount = Pill(card, "", "", Bottom(0, 26, 104, 30), kInk).text,
        }));
    }

    SceneObject& buttons = Row(popup.panel, Bottom(0, 70, 556, 78), 20);
    TextButton(buttons, "Claim", "Claim", kOfferButton, kBlue).clicked.Connect(bonus, &UIBonusTime::ButtonClaim);
    AdvertButton(buttons, "Get", "Get x3", kOfferButton).clicked.Connect(bonus, &UIBonusTime::ButtonClaimX3);
    // The cross tells two listeners: the component, which closes without a reward, and the hub.
    // The claim buttons tell the component alone.
    popup.close->clicked.Connect(bonus, &UIBonusTime::ButtonCloseWithoutReward);
    popup.close->clicked.Connect(screens.gui, &GuiManager::ButtonClosePopupBonusTime);
    return popup.root;
}

OfferParts AddJetpackPopup(MapScreens& screens, std::string name, std::string_view message) {
    const OfferParts popup = AddOfferPopup(screens.popups, std::move(name), {"Jetpack!", message, kBlue});
    Sticker(popup.stage, "icons/jetpack", Fill());
    return popup;
}

// `counting` picks one of two variants of the same popup: its name and message, the method behind
// the advert button, and whether the component gets that button's caption to write to. In the
// plain variant txtAds is null.
SceneObject& AddFallOffer(MapScreens& screens, bool counting) {
    const OfferParts popup = counting
                                 ? AddJetpackPopup(screens, "JetpackCount", "Earn it once, and fly all over this map!")
                                 : AddJetpackPopup(screens, "Jetpack", "Falling? Fly back up!");
    Button& close = TextButton(popup.buttons, "Close", "No thanks", kOfferButton, kBlue);
    Button& get = AdvertButton(popup.buttons, "Get", "Fly", kOfferButton);
    Button& use = TextButton(popup.buttons, "Use", "Use now", kOfferButton);
    // The answer row is 556 wide and holds two buttons, 268 + 20 + 268, but three are built. "Fly"
    // and "Use now" are therefore handed over as objects, so that one of them can give way to the
    // other.
    auto& offer = popup.root.Add<JetpackGUI>(
        {.btnGetIt = get.Object(), .btnUseNow = use.Object(), .txtAds = counting ? &CaptionOf(get) : nullptr});
    close.clicked.Connect(offer, &JetpackGUI::ButtonClose);
    get.clicked.Connect(offer, counting ? &JetpackGUI::ButtonGetAB : &JetpackGUI::ButtonGetIt);
    use.clicked.Connect(offer, &JetpackGUI::ButtonUseIt);
    return popup.root;
}

SceneObject& AddWalkOffer(MapScreens& screens) {
    const OfferParts popup = AddJetpackPopup(screens, "JetpackWalk", "Take it for a flight?");
    auto& offer = popup.root.Add<JetpackWalkGUI>();
    TextButton(popup.buttons, "Close", "No thanks", kOfferButton, kBlue)
        .clicked.Connect(offer, &JetpackWalkGUI::BtnNoThanks);
    AdvertButton(popup.buttons, "Get", "Fly", kOfferButton).clicked.Connect(offer, &JetpackWalkGUI::ButtonGetIt);
    return popup.root;
}

}  // namespace

void AddGiftPopups(MapScreens& screens) {
    screens.gui.settings.removeAdsUI = AddFanClub(screens);
    AddStarterPack(screens);
    screens.gui.settings.popupBonusTime = AddBonusGift(screens);
}

void AddJetpackPopups(MapScreens& screens) {
    GuiManager::Settings& hub = screens.gui.settings;
    // Both variants are built up front and live side by side; the hub tells them apart by the
    // field they are stored in.
    hub.jetpackGUI = AddFallOffer(screens, false);
    hub.jetpackGUIAB = AddFallOffer(screens, true);
    hub.jetPackWalkGUI = AddWalkOffer(screens);
}

}  // namespace Screens
