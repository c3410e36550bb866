/*
 * Plays the game's shops, packs, gift popups and jetpack offers through named on-screen buttons,
 * with rewarded adverts whose outcome is scripted. A test first starts the game with its own
 * setup, then taps its way to a state and checks saved preferences, label texts, the time scale or
 * the player's state. Those saved values and the scripted advert outcome carry over from step to
 * step within a test, so many expected totals depend on the order of the taps before them. A time
 * scale of 0 stands for a game held still by a popup, and 1 for one that goes on.
 */
#include "accessory/screen/ui_item.h"
#include "content/courses/zones/zones.h"
#include "data/saves/key_pref.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/files.h"
#include "flow/zones/model_trigger.h"
#include "support/rewards_test.h"
#include "ui/gui_manager.h"
#include "ui/offers/bonus_time.h"
#include "ui/offers/starter_pack.h"
#include "ui/shops/outfit_shops.h"

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using Outcome = ScriptedAdNetwork::Outcome;

class ShopTest : public RewardsTest {
protected:
    // The empty callback leaves the course as it is, for tests that need no zone on it. A test
    // must start the game before it touches any of its objects.
    void StartPlain(Setup setup = {}) {
        StartWith([](SceneObject&) {}, std::move(setup));
    }
    // Each tap waits for its button to be shown, and the 0.4 afterwards lets its effect play out.
    // Timed checks have to allow for that wait, since it also follows the last tap.
    void Taps(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            game->TapWhenShown(button);
            game->Wait(0.4);
        }
    }
    // The outcome stays in force for every later rewarded advert until it is set again.
    static void AdvertsEnd(Outcome outcome) { Ads().ScriptOf(AdFormat::Rewarded).outcome = outcome; }
    static GuiManager& Hub() { return GuiManager::Instance(); }
    static bool IsFlying() { return Player().IsIn<::Test::OnJetPackState>(); }
};

TEST_F(ShopTest, TheShopAndAZoneShareOneCountAndAFailedAdvertAddsNothing) {
    StartWith([](SceneObject& course) { Zones::Skin(course, kSpot, 4); });
    Visit();
    Taps({"Hud/Shop", "Shop/Skins/Item#5"});
    const Label& price = *The<ShopNewGUI>().settings.txtPriceAds;
    EXPECT_EQ(price.Text(), "1/3");
    // The count enters the loop at 1/3 and three adverts are asked for, yet only the watched one
    // may add to it, giving 2/3. Watched comes last, so it is still the scripted outcome for the
    // Get after the loop, which completes the count.
    for (const Outcome outcome : {Outcome::FailsToDisplay, Outcome::Abandoned, Outcome::Watched}) {
        AdvertsEnd(outcome);
        Taps({"Shop/Skins/Get"});
    }
    EXPECT_EQ(price.Text(), "2/3");
    EXPECT_EQ(The<ModelTrigger>().settings.panel.txtAds->Text(), "2/3");

    Taps({"Shop/Skins/Get", "Shop/Skins/Item", "Shop/Skins/Wear"});
    EXPECT_EQ(Pref::IDModel(), 0);
    EXPECT_TRUE(The<ModelTrigger>().settings.panel.owned->IsActive());
    EXPECT_EQ(AdvertsShown().back(), "popup_shop_click");
}

TEST_F(ShopTest, PlayStandsStillOnEveryTabAndCellsAreMadeOnce) {
    StartPlain();
    Taps({"Hud/Shop"});
    for (const char* tab : {"Shop/Packs", "Shop/Wings", "Shop/Keyboards", "Shop/Skins"}) {
        Taps({tab});
        EXPECT_FALSE(Session().IsPlaying()) << tab;
    }
    Taps({"Shop/Close"});
    EXPECT_TRUE(Session().IsPlaying());
    // The shop opens on its skins, and the loop above came back to them last. Cells made anew on
    // each showing would leave more of them than there are models.
    EXPECT_EQ(The<ShopNewGUI>().settings.cells.Count(), DataManager::Instance().Model()->Count());
}

TEST_F(ShopTest, WithTheWardrobeOnTheShopButtonOpensThatInstead) {
    // The settings in this folder are what make the same Hud/Shop button open the wardrobe.
    StartPlain({.server = (Files::ProgramFolder() / "examples" / "server").string()});
    Taps({"Hud/Shop"});
    EXPECT_FALSE(game->HasButton("Shop/Close"));
    EXPECT_FALSE(Session().IsPlaying());
    Taps({"Wardrobe/Close"});
    EXPECT_TRUE(Session().IsPlaying());
}

// A price as long as a server may ask for, such as 0/1000000000 adverts, fills its pill from side to side.
TEST_F(ShopTest, AWardrobePriceThatFillsItsPillStaysClearOfItsAdvertAndGemMarks) {
    StartPlain({.server = (Files::ProgramFolder() / "examples" / "server").string()});
    Taps({"Hud/Shop"});
    const auto cells = Scenes::FindAll<AccessorySystem::UIItem>();
    // Without this the loop would pass on an empty list, having compared nothing.
    ASSERT_FALSE(cells.empty());
    for (const AccessorySystem::UIItem* cell : cells) {
        // The text's left edge may touch a mark's right edge but not cross it: with a mark ending
        // at 120, the text may start at 120 or beyond.
        const float textStart = cell->settings.txtQuantity->Object().Require<UiRect>().ScreenRect().min.x;
        for (const SceneObject* mark : {&cell->settings.imgIcon->Object(), cell->settings.objGem.Get()}) {
            EXPECT_GE(textStart, mark->Require<UiRect>().ScreenRect().Max().x) << mark->Name();
        }
    }
}

TEST_F(ShopTest, ACellTakesTheLastBackgroundForAHighPriceAndNoneFromAnEmptyList) {
    StartPlain();
    SceneObject& object = Scenes::Current().Add("Cell");
    Image& plate = object.Add<Image>();
    auto& cell = object.Add<ButtonEquip>({.bgImage = plate});
    const EquidData dear{.priceAds = 5};
    cell.SetData(dear);
    // With no backgrounds to choose from, SetData has to leave the plate's colour alone rather
    // than index into the empty list.
    EXPECT_EQ(plate.GetColor(), kWhite);
    // A price of 5 is beyond a list of three, so the choice is held to the third entry, the one
    // given black.
    cell.settings.bg = {{}, {}, {.color = kBlack}};
    cell.SetData(dear);
    EXPECT_EQ(plate.GetColor(), kBlack);
}

TEST_F(ShopTest, OnlyAnOwnedKeyboardIsEquippedAndTheFanClubOpensTheVipOne) {
    StartPlain();
    Taps({"Hud/Shop", "Shop/Keyboards", "Shop/Keyboards/Item"});
    // This is the same id that choosing item #4 saves further down, so tapping the first item,
    // which is not owned, has changed nothing.
    EXPECT_EQ(Pref::KeyboardID(), 3);
    EXPECT_FALSE(game->HasButton("Shop/Keyboards/Item#6"));

    Taps({"Shop/Keyboards/Vip", "FanClub/Pro/Join", "FanClub/Close"});
    EXPECT_THAT(Ads().RecordOf(AdFormat::Interstitial).placementsShown, ElementsAre("popup_checkpoint"));
    Taps({"Shop/Keyboards/Item/Get#5", "Shop/Keyboards/Item/Get#5", "Shop/Keyboards/Item/Get#5"});
    // A negative id is a valid saved choice here, and item #4 can replace it with 3 again.
    EXPECT_EQ(Pref::KeyboardID(), -1);
    Taps({"Shop/Keyboards/Item#4"});
    EXPECT_EQ(Pref::KeyboardID(), 3);
    // No skin or wing was bought in this test; joining the fan club is what makes them all count
    // as owned.
    for (const ModelAsset& skin : DataManager::Instance().Model()->Entries()) EXPECT_TRUE(skin.IsBuy());
    for (const WingAsset& wing : DataManager::Instance().Wing()->Entries()) EXPECT_TRUE(wing.IsBuy());
}

TEST_F(ShopTest, PacksAreFreeAndBundlesNeedTheirDiamonds) {
    // One diamond short of the 50 that the shield bundle costs, so the first Buy is refused and
    // must give no shields.
    StartPlain({.prepare = [] { Pref::SetGameDiamond(49); }});
    Taps({"Hud/Shop", "Shop/Packs", "Shop/Packs/Shield/Buy"});
    EXPECT_TRUE(game->ShowsText("Not enough diamond!"));
    EXPECT_EQ(Pref::BoosterShieldFreeUses(), 0);

    Taps({"Shop/Packs/Eternal/Take", "Shop/Packs/Shield/Buy"});
    EXPECT_EQ(Pref::EvoCupCount(), 60);
    EXPECT_EQ(Pref::GameCoin(), 50);
    // The sums keep their parts apart: 65 diamonds come from the free pack and 50 go on the
    // bundle, leaving 64. In the same way the pack brings 15 shields and the bundle 3.
    EXPECT_EQ(Pref::GameDiamond(), 49 + 65 - 50);
    EXPECT_EQ(Pref::BoosterShieldFreeUses(), 15 + 3);
    EXPECT_EQ(Pref::BoosterJetpackFreeUses(), 15);
}

class StarterPackTest : public ShopTest {
protected:
    // The game is started here, with the flag already saved, so tests on this fixture begin with
    // the Hud/StarterPack button ready to tap and must not start it again.
    StarterPackTest() {
        StartPlain({.prepare = [] { Preferences::SetInt(KeyPref::KEY_FINISH_FIRST_EVOLVE_FOR_STARTER_PACK_BTN, 1); }});
    }
};

TEST_F(StarterPackTest, IsTakenOnceOnlyAlsoBeforeItsButtonHides) {
    Taps({"Hud/StarterPack", "StarterPack/Take"});
    // Calling the handler directly stands in for a second press that lands before the button has
    // gone. Paying twice would show as 10000 coins.
    The<StarterPackUI>().BtnBuy();
    EXPECT_EQ(Pref::GameCoin(), 5000);
    EXPECT_EQ(Pref::BoosterEvoJumpPowerDoubleFreeUses(), 5);
    EXPECT_THAT(DataManager::Instance().OwnedPets().GetEquippedPets(), SizeIs(1));
    EXPECT_TRUE(DataManager::Instance().Model()->GetModelAssetById(The<StarterPackUI>().settings.idSkins[0])->IsBuy());
    game->Wait(1);
    EXPECT_FALSE(game->HasButton("Hud/StarterPack"));
    // A fresh launch shows that the taking was saved, and not merely remembered by the hidden
    // button.
    Relaunch();
    EXPECT_FALSE(game->HasButton("Hud/StarterPack"));
}

TEST_F(StarterPackTest, CountsDownInRealTimeWhileItsButtonShowsAndThenGoes) {
    EXPECT_TRUE(game->ShowsText("30:00"));
    // Scaled time stands still from here on, so a countdown that used it would stay at 30:00. Two
    // real seconds with the button showing make 29:58, and the 60 while it is inactive must not
    // count, or the text would be 28:58.
    Time::SetScale(0);
    game->Wait(2);
    SceneObject& button = The<BtnStarterPackUI>().Object().SetActive(false);
    game->Wait(60);
    button.SetActive(true);
    EXPECT_TRUE(game->ShowsText("29:58"));

    // The tap's own 0.4 and the wait of 3 together outlast the three seconds left, so time runs
    // out while the popup is open. Both the popup's button and the one that opened it have to go.
    Preferences::SetInt(KeyPref::STARTER_PACK_REMAIN_SECONDS, 3);
    Taps({"Hud/StarterPack"});
    game->Wait(3);
    EXPECT_FALSE(game->HasButton("StarterPack/Take") || game->HasButton("Hud/StarterPack"));
}

TEST_F(ShopTest, GiftsGoRoundTheirCycleAndAFailedAdvertKeepsTheOffer) {
    StartPlain({.mode = GamePlayRoomMode::JumpEvolution});
    auto& gifts = The<UIBonusTime>().settings;
    // Closing does not use a gift up, so the first Claim still pays 100. The advert then pays the
    // second gift, 2.7 cut to 2 and tripled to 6, and the last Claim is back at 100, for 200 coins
    // in all.
    gifts.bonusTimeDatas = {{100}, {2.7f, {}, BonusTimeType::Diamond}};
    gifts.itemRwBonusSlots.resize(2);
    const auto answer = [&](std::string_view button) {
        Hub().ShowPopupBonusTime();
        Taps({button});
    };
    answer("BonusGift/Close");
    answer("BonusGift/Claim");
    AdvertsEnd(Outcome::FailsToDisplay);
    answer("BonusGift/Get");
    // The failed advert leaves the popup up and the game held, which is why the next Get is tapped
    // without showing the popup again.
    EXPECT_EQ(Time::Scale(), 0);
    AdvertsEnd(Outcome::Watched);
    Taps({"BonusGift/Get"});
    answer("BonusGift/Claim");
    EXPECT_EQ(Pref::GameCoin(), 200);
    EXPECT_EQ(Pref::GameDiamond(), 6);

    // This is a reference to the live settings, so the assignment empties the lists that the popup
    // itself reads.
    gifts = {};
    answer("BonusGift/Claim");
    EXPECT_EQ(Time::Scale(), 1) << "with no gifts at all it still closes";
}

TEST_F(ShopTest, AGiftIsPaidOnceWhenTheRewardOfItsAdvertComesAfterTheAdvertHasClosed) {
    StartPlain({.mode = GamePlayRoomMode::JumpEvolution});
    auto& gifts = The<UIBonusTime>().settings;
    // The amounts differ enough for the total to tell which gifts were paid, and how. The four
    // rounds add 100, then 3 x 10, then 1000, and then 3 x 100 once the cycle has come round,
    // which makes 1430.
    gifts.bonusTimeDatas = {{100}, {10}, {1000}};
    gifts.itemRwBonusSlots.resize(3);
    AdvertsEnd(Outcome::StaysOpen);
    // The order is the point: the advert closes, the player answers the popup, something else may
    // happen, and only then is the reward reported.
    const auto rewardArrivesAfter = [&](std::string_view button, void (*meanwhile)() = nullptr) {
        Hub().ShowPopupBonusTime();
        Taps({"BonusGift/Get"});
        Ads().Close(AdFormat::Rewarded, false);
        game->Wait(0.2);
        Taps({button});
        if (meanwhile) meanwhile();
        Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
        game->Wait(0.2);
    };
    // Claimed in the meantime: that claim is the gift's only payment.
    rewardArrivesAfter("BonusGift/Claim");
    EXPECT_EQ(Pref::GameCoin(), 100);
    // Closed in the meantime: the advert was watched after all, and pays the tripled gift.
    rewardArrivesAfter("BonusGift/Close");
    EXPECT_EQ(Pref::GameCoin(), 130);
    EXPECT_EQ(Time::Scale(), 1);
    // Claimed, and the popup open again with the next gift: that gift is neither paid nor taken off the screen.
    rewardArrivesAfter("BonusGift/Claim", [] { Hub().ShowPopupBonusTime(); });
    EXPECT_EQ(Pref::GameCoin(), 1130);
    EXPECT_TRUE(game->HasButton("BonusGift/Claim"));
    // Closed, and a checkpoint's popup holds the game still: the tripled gift is paid, and the game stays still.
    rewardArrivesAfter("BonusGift/Close", [] { Hub().ShowCheckPointGUI(true); });
    EXPECT_EQ(Pref::GameCoin(), 1430);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ShopTest, ALongFallOffersTheJetpackAndEitherAnswerLetsTheGameGoOn) {
    StartPlain();
    for (const bool accepts : {false, true}) {
        game->Place({0, 60, 0});
        ASSERT_TRUE(game->WaitUntil([] { return Time::Scale() == 0; }));
        Taps({accepts ? "Jetpack/Get" : "Jetpack/Close"});
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(IsFlying(), accepts);
        game->Place({});
        // The next round's fall brings a new offer only after this pause between offers has
        // passed.
        game->Wait(Hub().settings.timeBetweenJetpackGUI);
        game->CloseSomething();
    }
}

TEST_F(ShopTest, TheCountingOfferStaysUntilItsLastAdvertAndIsFreeAfterwards) {
    StartPlain();
    // Starting at 2 of 4 leaves two adverts to watch: the first must keep the offer open at 3/4,
    // and the second starts the flight.
    Hub().SetJetpackCountShow(2);
    Hub().settings.jetpackGUIAB->SetActive(true);
    Taps({"JetpackCount/Get"});
    EXPECT_TRUE(game->ShowsText("3/4"));
    EXPECT_EQ(Time::Scale(), 0);
    Taps({"JetpackCount/Get"});
    EXPECT_TRUE(IsFlying());

    // The switch is tapped first so that the flight checked below comes from Use and not from the
    // last advert. The total of two adverts shows that Use asked for none.
    Taps({"Hud/ChangeJetpack"});
    Hub().settings.jetpackGUIAB->SetActive(true);
    Taps({"JetpackCount/Use"});
    EXPECT_TRUE(IsFlying());
    EXPECT_THAT(AdvertsShown(), SizeIs(2));
}

TEST_F(ShopTest, TheCountingOffersLastRewardComingInAfterItWasTurnedDownOnlyUnlocksTheSwitch) {
    StartPlain();
    Hub().SetJetpackCountShow(3);
    Hub().settings.jetpackGUIAB->SetActive(true);
    AdvertsEnd(Outcome::StaysOpen);
    Taps({"JetpackCount/Get"});
    Ads().Close(AdFormat::Rewarded, false);
    game->Wait(0.2);
    Taps({"JetpackCount/Close"});
    // The reward comes in under the next checkpoint's popup.
    Hub().ShowCheckPointGUI(true);
    game->Wait(0.2);
    Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
    game->Wait(0.2);
    // The late reward still counts, taking 3 to 4, but it must neither release the game that the
    // checkpoint's popup holds nor start a flight nobody asked for. The switch then works once
    // that popup is closed.
    EXPECT_EQ(Hub().JetpackCountShow(), 4);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsFlying());
    Taps({"CheckPoint/Close", "Hud/ChangeJetpack"});
    EXPECT_TRUE(IsFlying());
}

TEST_F(ShopTest, TheWalkInOfferOpensItsPopupAndGivesAFullFlight) {
    StartWith([](SceneObject& course) { Zones::JetpackOffer(course, kSpot); });
    Visit();
    EXPECT_FALSE(game->HasButton("JetpackWalk/Get")) << "leaving the zone closes it";
    // Unlike the visit above, this stays inside the zone, so the popup is still there to be
    // tapped.
    StandAt(kSpot, 1);
    Taps({"JetpackWalk/Get"});
    // The flight is already running during the 0.4 wait after the tap, hence the tolerance of 0.5.
    EXPECT_NEAR(Player().States().jetPack.timeJetpack, Session().JetPackTime(), 0.5f);
}

}  // namespace
