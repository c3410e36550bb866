// Unlocking things as a player does: by taps and by walking, with the house adverts.
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "flow/zones/pet_trigger.h"
#include "player/body/model_manager.h"
#include "player/player_controller.h"
#include "playtest/pilot.h"
#include "support/game_test.h"

namespace {

class UnlockingJourney : public GameTest {
protected:
    static ::Test::PlayerController& Player() { return ::Test::PlayerController::Instance(); }

    void Taps(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            game->TapWhenShown(button);
            game->Wait(0.5);
            game->CloseAdvert();
        }
    }

    // Wings have no name to check here: they show as children of the back's anchor beyond those
    // that a bare back has.
    void ExpectSkinAndWingsOn(int skin) {
        EXPECT_EQ(Player().Model()->Id(), skin);
        EXPECT_GT(Player().Model()->PointWing()->ChildCount(), _bareBackParts);
    }

    void Enter() {
        Launch().Open("Obby");
        // Has to be counted before anything is bought, or the wings would be part of the bare
        // back.
        _bareBackParts = Player().Model()->PointWing()->ChildCount();
    }

private:
    int _bareBackParts = 0;
};

TEST_F(UnlockingJourney, WhatIsBoughtInTheShopIsWornAtOnceAndAfterARestart) {
    Enter();
    // The buttons count from one and the saved IDs from zero: Item#3 is skin 2, and Item#2 is wing
    // 1.
    Taps({"Hud/Shop", "Shop/Skins/Item#3", "Shop/Skins/Get", "Shop/Wings", "Shop/Wings/Item#2", "Shop/Wings/Get",
          "Shop/Keyboards", "Shop/Keyboards/Item/Get", "Shop/Close"});
    ExpectSkinAndWingsOn(2);

    game->Restart();
    game->Open("Obby");
    ExpectSkinAndWingsOn(2);
    EXPECT_EQ(Pref::IDWing(), 1);
    EXPECT_EQ(Pref::KeyboardID(), 0);
}

TEST_F(UnlockingJourney, RunningTheCourseEarnsCoinsAndWalkingIntoItsPetZoneEarnsThePet) {
    Enter();
    const auto pilot = Pilot::For(*game);
    const Ref<PetTrigger> zone = Scenes::FindFirst<PetTrigger>(Inactive::Include);
    const auto offset = [&] { return Flat(zone->Object().Position() - Player().Object().Position()); };
    // Plays on, one checkpoint at a time, until the zone is within 5 units, height aside.
    for (int checkpoint = 1; glm::length(offset()) > 5; ++checkpoint) pilot->Play(checkpoint);
    game->Wait(1);
    while (game->CloseSomething()) game->Wait(1);
    EXPECT_GT(Pref::GameCoin(), 10);

    const auto walk = [&](bool inwards) {
        // With the zone to the right, D leads in and A leads out; with it to the left, the other
        // way round.
        const char* key = (offset().x > 0) == inwards ? "D" : "A";
        game->Key(key, true);
        game->WaitUntil([&] { return inwards ? std::abs(offset().x) < 0.5f : std::abs(offset().x) > 1.8f; }, 2);
        game->Key(key, false);
        game->Wait(1);
        game->CloseAdvert();
    };
    // Each advert takes a fresh entry, so the player walks out again before the next.
    for (int advert = 0; advert < DataManager::Instance().GetPetAsset(zone->ID())->requiredAdsToUnlock; ++advert) {
        walk(true);
        walk(false);
    }
    // Read before the restart, which ends the map that the zone belongs to.
    const int pet = zone->ID();
    game->Restart();
    game->Open("Obby");
    const auto following = DataManager::Instance().OwnedPets().GetEquippedPetAssets();
    ASSERT_EQ(following.size(), 1u);
    EXPECT_EQ(following[0]->id, pet);
}

}  // namespace
