/*
 * Tests death, damage, shields and coming back, and the boxes that react to the player's visits.
 * Several tests put tagged triggers or floors around the player, let the game run for a moment so
 * that the contact is noticed, and then ask whether the player is dead. The waits around a death
 * matter, because after about 2 s the player is brought back to the checkpoint.
 */
#include "engine/canvas/image.h"
#include "engine/graphics/camera.h"
#include "engine/online/device.h"
#include "flow/triggers/box_event_trigger.h"
#include "flow/triggers/box_ignore_jetpack_gui.h"
#include "framework/tag_const.h"
#include "support/player_test.h"

namespace {

using LifeTest = PlayerTest;

TEST_F(LifeTest, ShieldsStopTrapsButNotTeleportTraps) {
    const std::function<void()> shields[] = {
        [] { Player().SetIsShield(true); },
        [] { Player().SetIsShieldHit(true); },
        [] {
            AddTrigger({0, 1, 0}, {3, 3, 3}, TagConst::BOXSHIELD);
        },
    };
    for (const auto& raiseShield : shields) {
        Start();
        raiseShield();
        game->Wait(0.1);
        AddTrigger({0, 1, 0}, {1, 1, 1}, TagConst::TRAP);
        game->Wait(0.1);
        EXPECT_FALSE(Player().IsDie());
        AddTrigger({0, 1, 0}, {1, 1, 1}, TagConst::TRAP_TELE);
        game->Wait(0.1);
        EXPECT_TRUE(Player().IsDie());
        EXPECT_TRUE(Player().CanTeleport());
    }
}

TEST_F(LifeTest, ATrapFloorKillsOnceAndTheRespawnTurnsTheCameraBack) {
    Start();
    Controls().look = {70, 20};
    game->Frame();
    Controls().look = {};
    AddSolid({10, 0.5f, 0}, {4, 1, 4}, TagConst::TRAP);
    game->Place({10, 1.5f, 0});
    // The player is still dead after 1.9 s and back 0.5 s later, so the return falls between the
    // two. Lying on the trap meanwhile must not kill again: the device vibrates once.
    game->Wait(1.9);
    EXPECT_TRUE(Player().IsDie());
    EXPECT_FALSE(Session().IsPlaying());
    EXPECT_EQ(Device::VibrationCount(), 1);

    game->Wait(0.5);
    EXPECT_FALSE(Player().IsDie());
    EXPECT_TRUE(Session().IsPlaying());
    EXPECT_NEAR(Position().x, 0, 0.01f);
    EXPECT_LT(AngleBetween(Camera::Main()->Object().Rotation(), Euler(17, 0, 0)), 0.1f);
}

TEST_F(LifeTest, WindDoesNotRaiseTheDead) {
    Start();
    Player().Die();
    AddTrigger({0, 1, 0}, {3, 3, 3}, TagConst::WIND);
    game->Wait(1);
    EXPECT_TRUE(Player().IsDie());
}

TEST_F(LifeTest, ARevivalInTheAirStartsAFreshFall) {
    // The fall that ended in death must not count towards the fall offer and the way back after the revival.
    Start();
    game->Place({0, 200, 0});
    game->Wait(3.5);
    Player().Die();
    game->Wait(0.5);
    Player().Revive();
    game->Wait(0.5);
    EXPECT_FALSE(Player().IsGrounded());
    // The fall before the death took 3.5 s; a counter that went on from there would be far above
    // 0.5.
    EXPECT_LT(Player().Motion().timeFallDelta, 0.5f);
    EXPECT_FALSE(Player().Motion().canShowCheckPointBack);
}

TEST_F(LifeTest, DamageEmptiesTheBarAndComingBackFillsIt) {
    Start();
    Image& bar = Scenes::Current().Add("Bar").Add<Image>();
    Player().settings.hpFill = bar;
    Player().TakeDamage(25);
    // 25 off a full 100 leaves three quarters.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.75f);
    Player().SetIsShield(true);
    Player().TakeDamage(500);
    EXPECT_FALSE(Player().IsDie());
    Player().SetIsShield(false);
    Player().TakeDamage(500);
    EXPECT_TRUE(Player().IsDie());
    EXPECT_EQ(bar.FillAmount(), 0);

    Player().Revive();
    EXPECT_EQ(bar.FillAmount(), 1);
    // Even with a negative maximum the bar must read exactly 0 after the next hit.
    Player().SetMaxHealth(-5);
    Player().TakeDamage(1);
    EXPECT_EQ(bar.FillAmount(), 0);
}

TEST_F(LifeTest, EventBoxesPlayOnEachVisitOrOnce) {
    struct Case {
        BoxEventTrigger::Settings box;
        std::string_view heard;
    };
    // A plain box tells of both visits, in and out. One that plays once gives only the first entry
    // and no exit after it, and one without interaction stays silent.
    for (const auto& [settings, expected] :
         {Case{{}, "in out in out "}, Case{{.isOnce = true}, "in "}, Case{{.canInteract = false}, ""}}) {
        Start();
        SceneObject& zone = AddTrigger({10, 1, 0}, {2, 2, 2});
        zone.Add<BoxIgnoreJetpackGUI>();
        auto& box = zone.Add<BoxEventTrigger>(settings);
        std::string heard;
        box.event.Connect(box, [&] { heard += "in "; });
        box.eventEnd.Connect(box, [&] { heard += "out "; });
        for (const float x : {10.0f, 5.0f, 10.0f, 5.0f}) {
            game->Place({x, 0, 0});
            game->Wait(0.1);
            // The zone spans x from 9 to 11, so the player is inside at 10 and outside at 5. The
            // jetpack display is barred inside even when the event box is silent.
            EXPECT_EQ(Player().CanShowJetpackGUI(), x == 5);
        }
        EXPECT_EQ(heard, expected);
    }
}

}  // namespace
