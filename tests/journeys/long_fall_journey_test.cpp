/*
 * Drops the player off a high pad and accepts the way back. The jetpack offer is closed first, as
 * the offer to return comes after it, and the advert that follows must be closed before the
 * player's place is checked.
 */
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "playtest/pilot.h"
#include "support/game_test.h"

namespace {

using LongFallJourney = GameTest;

TEST_F(LongFallJourney, OffTheHiveBringsTheJetpackAndThenTheWayBackAndCostsNoLife) {
    Launch().Open("Honey");
    Pilot(*game).Play(10);
    const ::Test::PlayerController& player = *GameManager::Instance()->Player();
    const Vec3 pad = player.Object().Position();

    game->Key("A", true);
    // Two below the pad means that the player has left it for good.
    ASSERT_TRUE(game->WaitUntil([&] { return player.Object().Position().y < pad.y - 2; }));
    game->Key("A", false);
    game->TapWhenShown("Jetpack/Close");
    game->TapWhenShown("CpBack/Get");
    game->WaitUntil([&] { return game->Advert().has_value(); });
    game->CloseAdvert();
    game->Wait(0.5);

    EXPECT_FALSE(player.IsDie());
    EXPECT_GT(player.Object().Position().y, pad.y - 0.5f);
}

}  // namespace
