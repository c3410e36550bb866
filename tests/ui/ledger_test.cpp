// A long random run of everything that earns or spends the player's coins, diamonds, cups, free boosters and pets,
// checked against a book of what each step should have done, across relaunches.

#include <random>

#include "content/courses/zones/shop_stands.h"
#include "content/screens/map_screens.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "engine/canvas/label.h"
#include "support/player_test.h"
#include "ui/hud/currency_bars.h"
#include "ui/number_shorten_format.h"
#include "ui/offers/shop_item_ui.h"
#include "ui/pets/egg_shop.h"

namespace {

using Outcome = ScriptedAdNetwork::Outcome;

constexpr Vec3 kEggs{0, 0, 10};
constexpr float kEggSpacing = 4.2f;
constexpr Vec3 kShoes{-10, 0, 0};
constexpr Vec3 kAway{0, 0, -4};
// Stored as the size of the pet bag, and used by the books as the limit for equip slots too.
constexpr int kBagSize = 7;
constexpr int kPetsPerAdvertEgg = 3;
constexpr int kCupsPerLostPet = 25;

/// What the player should hold.
struct Books {
    // Coins and diamonds are stored at the first launch. The other starting values have to match
    // what a fresh save holds.
    double coins = 900;
    int diamonds = 120;
    int cups = 0;
    std::array<int, 3> boosters{};  ///< Jetpack, shield, jump-power doubler.
    int pets = 0;
    int slots = 3;  ///< For equipping pets.
    std::array<int, 3> eggAdverts{};
};

// Each step presses the game's own buttons and enters in `_books` what that should have cost or
// paid, and CheckTheBooks compares the two. The books belong to the fixture and so outlive a
// relaunch, while the game has to read its state back from the save.
class LedgerTest : public PlayerTest {
protected:
    LedgerTest() {
        Start({.mode = GamePlayRoomMode::JumpEvolution,
               .prepare =
                   [] {
                       // Runs at each launch, so the key in the save keeps a relaunch from setting
                       // the starting sums again.
                       if (Preferences::HasKey("LedgerStarted")) return;
                       Preferences::SetInt("LedgerStarted", 1);
                       const Books start;
                       Pref::SetGameCoin(static_cast<float>(start.coins));
                       Pref::SetGameDiamond(start.diamonds);
                       Pref::SetMaxSlotPetBag(kBagSize);
                   },
               .build =
                   [](MapScene& map) {
                       SceneObject& root = *map.course.root;
                       Zones::EggStands(root, kEggs, kEggSpacing);
                       Zones::ShoeShop(root, kShoes);
                       Screens::AddMapScreens(map);
                   }});
    }

    void Tap(std::string_view name) {
        game->TapWhenShown(name);
        game->Wait(0.4);
    }
    // Goes away first, so that a second visit in a row to the same place still leaves it and
    // enters it anew.
    void Visit(Vec3 place) {
        game->Place(kAway);
        game->Wait(0.2);
        game->Place(place);
        game->Wait(0.5);
    }
    /// Scripts the next rewarded advert; a late one pays only once it has closed, in `FinishAdvert`.
    bool NextAdvert() {
        static constexpr std::array kOutcomes{Outcome::Watched, Outcome::StaysOpen, Outcome::Abandoned,
                                              Outcome::FailsToDisplay};
        _outcome = kOutcomes[_random() % kOutcomes.size()];
        Ads().ScriptOf(AdFormat::Rewarded).outcome = _outcome;
        // Tells whether the advert will pay at all, not whether it has paid yet.
        return _outcome == Outcome::Watched || _outcome == Outcome::StaysOpen;
    }
    void FinishAdvert() {
        // The outcome is scripted before the tap, and the tap need not have opened an advert, so
        // the outcome alone does not decide.
        if (_outcome == Outcome::StaysOpen && Ads().IsOpen(AdFormat::Rewarded)) {
            Ads().Close(AdFormat::Rewarded, false);
            game->Wait(0.3);
            Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
        }
        game->CloseAdvert();
        game->Wait(0.2);
    }
    // Keeps the order of `Books::boosters`, as the same index is used for both.
    static int FreeUses(std::size_t booster) {
        const std::array uses{Pref::BoosterJetpackFreeUses(), Pref::BoosterShieldFreeUses(),
                              Pref::BoosterEvoJumpPowerDoubleFreeUses()};
        return uses.at(booster);
    }

    void TakeOrBuyInTheShop() {
        // One index serves all the arrays here: `kPacks` has to follow the order of `contents`,
        // and `kBundles` that of the boosters.
        static constexpr std::array kPacks{"Prism", "Nexus", "Eternal"};
        static constexpr std::array kBundles{"Carpet", "Shield", "JumpPower"};
        // The amounts come from the screen's own settings, so the books follow a change to them.
        // The shop is still closed at this point, hence the search among inactive objects.
        const auto& packs = Scenes::FindFirst<ShopItemUI>(Inactive::Include)->settings;
        const std::array contents{&packs.prism, &packs.nexus, &packs.eternal};
        Tap("Hud/Shop");
        Tap("Shop/Packs");
        for (int taps = 1 + static_cast<int>(_random() % 3); taps > 0; --taps) {
            const std::size_t which = _random() % 3;
            if (_random() % 2 == 0) {
                Tap(fmt::format("Shop/Packs/{}/Take", kPacks[which]));
                _books.cups += contents[which]->cup;
                _books.coins += contents[which]->coin;
                _books.diamonds += contents[which]->diamond;
                // Only the third pack, Eternal, adds free uses, and it adds them to all three
                // boosters.
                if (which == 2) {
                    for (int& uses : _books.boosters) uses += ShopItemUI::kEternalAllBoostersExtra;
                }
            } else {
                // Tapped even with too few diamonds; the books then stay as they are, which checks
                // that the game refuses.
                Tap(fmt::format("Shop/Packs/{}/Buy", kBundles[which]));
                if (_books.diamonds >= ShopItemUI::kDiamondBoosterPrice) {
                    _books.diamonds -= ShopItemUI::kDiamondBoosterPrice;
                    _books.boosters.at(which) += ShopItemUI::kDiamondBoosterStack;
                }
            }
        }
        Tap("Shop/Close");
    }

    void UseABooster() {
        static constexpr std::array kButtons{"Hud/Jetpack", "Hud/Shield", "Hud/DoublePower"};
        const std::size_t which = _random() % 3;
        if (!game->HasButton(kButtons.at(which))) return;
        // Read before the tap, which may itself start the booster. While the jetpack has time left
        // or the shield is up, the books expect no free use to go; the jump-power doubler has no
        // such case.
        const bool shut = which == 0 ? Player().States().jetPack.timeJetpack > 0 : which == 1 && Player().IsShield();
        NextAdvert();
        Tap(kButtons.at(which));
        // With no free uses left, the books stay the same whatever the advert does.
        if (!shut && _books.boosters.at(which) > 0) --_books.boosters.at(which);
        FinishAdvert();
        // Out of the flight at once, so that the jetpack's time left is known at the next tap.
        if (Player().IsIn<::Test::OnJetPackState>()) Session().ButtonChange();
    }

    void BuyAnEggWithCoins() {
        const std::size_t stand = _random() % 3;
        // Stands 0, 1 and 2 are one spacing to the left of `kEggs`, right at it, and one spacing
        // to the right.
        Visit(kEggs + kRight * kEggSpacing * (static_cast<float>(stand) - 1));
        const double cost = Stands().at(stand)->TryGetCoinCostAsInt().value_or(0);
        Tap("EggShop/Coin");
        // With a full bag or too few coins the tap should change nothing. The reward window is
        // expected only after a purchase, so its button is tapped only here.
        if (_books.pets < kBagSize && _books.coins >= cost) {
            _books.coins -= cost;
            ++_books.pets;
            Tap("EggReward/Close");
        }
        Tap("EggShop/Close");
    }

    void WatchForAnEgg() {
        const std::size_t stand = _random() % 3;
        Visit(kEggs + kRight * kEggSpacing * (static_cast<float>(stand) - 1));
        const bool rewarded = NextAdvert();
        Tap("EggShop/Advert");
        FinishAdvert();
        // With a full bag even a watched advert does not count towards the egg.
        if (_books.pets < kBagSize && rewarded) {
            if (++_books.eggAdverts.at(stand) >= Stands().at(stand)->AdsRequire()) {
                _books.eggAdverts.at(stand) = 0;
                // Pets that do not fit are paid out in cups: with 5 in a bag of 7, 2 of the 3 are
                // kept and the last gives 25 cups.
                const int kept = std::min(kPetsPerAdvertEgg, kBagSize - _books.pets);
                _books.pets += kept;
                _books.cups += (kPetsPerAdvertEgg - kept) * kCupsPerLostPet;
                Tap("EggReward/Close");
            }
        }
        Tap("EggShop/Close");
    }

    void TendThePetBag() {
        Tap("Hud/Pets");
        if (_random() % 2 == 0) {
            const bool rewarded = NextAdvert();
            Tap("PetBag/BuySlot");
            FinishAdvert();
            // At the limit a watched advert adds no slot.
            if (rewarded && _books.slots < kBagSize) ++_books.slots;
        } else if (_books.pets > 0) {
            Tap("PetBag/Pet");
            Tap("PetBag/Delete");
            Tap("PetBag/Confirm/Delete");
            --_books.pets;
        }
        Tap("PetBag/Close");
    }

    void BuyTheNextShoe() {
        const std::vector<ShoeData>& shoes = DataManager::Instance().Shoe()->Entries();
        const auto next = std::ranges::find_if(shoes, [](const ShoeData& shoe) { return !shoe.IsBuy(); });
        // Does nothing when the next shoe is priced in adverts; the shoes after it are not tried.
        if (next == shoes.end() || next->priceAds > 0) return;
        Visit(kShoes);
        Tap(fmt::format("ShoeShop/Shoe{}", next->id));
        Tap("ShoeShop/Buy");
        if (_books.coins >= next->coinPrice) _books.coins -= next->coinPrice;
        Tap("ShoeShop/Close");
    }

    void CheckTheBooks(std::string_view after) const {
        SCOPED_TRACE(after);
        // The game takes coins as a float while the books add in double, so the two may differ by
        // a little rounding.
        EXPECT_NEAR(Pref::GameCoin(), _books.coins, 0.01);
        EXPECT_EQ(Pref::GameDiamond(), _books.diamonds);
        EXPECT_EQ(Pref::EvoCupCount(), _books.cups);
        for (std::size_t booster = 0; booster < _books.boosters.size(); ++booster) {
            EXPECT_EQ(FreeUses(booster), _books.boosters.at(booster)) << booster;
        }
        EXPECT_EQ(DataManager::Instance().OwnedPets().Count(), _books.pets);
        EXPECT_EQ(Pref::CompanionPetEquipSlots(), _books.slots);
        for (std::size_t stand = 0; stand < _books.eggAdverts.size(); ++stand) {
            EXPECT_EQ(Stands().at(stand)->AmountAdsView(), _books.eggAdverts.at(stand)) << stand;
        }
        // What the counters show is what is saved.
        const auto shows = [](const auto* bar, double saved) {
            // A counter that is not in the scene is passed over.
            if (bar) {
                EXPECT_EQ(bar->settings.text->Text(), NumberShortenFormat::FormatShorten(saved));
            }
        };
        shows(Scenes::FindFirst<UICoinBar>(), Pref::GameCoin());
        shows(Scenes::FindFirst<UIDiamondBar>(), Pref::GameDiamond());
        shows(Scenes::FindFirst<UICupBar>(), Pref::EvoCupCount());
    }

    // The index into this list also stands for the place in the row and for the entry in
    // `eggAdverts`, so the stands have to come in the order in which they were built.
    static std::vector<EggShop*> Stands() { return Scenes::FindAll<EggShop>(); }

    Books _books;
    // The fixed seed makes each run take the same steps, so the step number in a failure can be
    // reached again. Steps, stands and adverts all draw from here, so one draw more or less
    // changes everything after it.
    std::mt19937 _random{20270101};
    Outcome _outcome = Outcome::Watched;
};

TEST_F(LedgerTest, EveryGrantAndPriceIsBookedOnceAndKeptOverRelaunches) {
    // A relaunch leaves the books alone, so the check after it shows whether everything so far was
    // saved.
    const std::array<std::pair<const char*, std::function<void()>>, 7> steps{{
        {"the shop", [this] { TakeOrBuyInTheShop(); }},
        {"a booster", [this] { UseABooster(); }},
        {"an egg for coins", [this] { BuyAnEggWithCoins(); }},
        {"an egg for adverts", [this] { WatchForAnEgg(); }},
        {"the pet bag", [this] { TendThePetBag(); }},
        {"a shoe", [this] { BuyTheNextShoe(); }},
        {"a relaunch", [this] { Relaunch(); }},
    }};
    // Stops at the first failure, because the books and the game would disagree at each later step
    // as well.
    for (int step = 0; step < 120 && !HasFailure(); ++step) {
        const auto& [name, run] = steps.at(_random() % steps.size());
        run();
        // Leaves the stand and lets time pass, so that the counters have settled before they are
        // compared.
        game->Place(kAway);
        game->Wait(0.7);
        CheckTheBooks(fmt::format("step {}: {}", step, name));
    }
}

}  // namespace
