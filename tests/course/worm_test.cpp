/*
 * Checks the flying worm from its parts up to the finished map: whom the head chases, how it stays
 * within bounds, how the body trails it and what the distance indicator shows. WormTest starts a
 * game with a player and adds heads or bodies by hand, often at speed 0 so that distances hold.
 * WormMapTest opens the real map, switches the head's AI off and places the head itself to try the
 * indicator and the bite.
 */
#include <set>

#include "course/worm/worm_body_follow.h"
#include "course/worm/worm_flying_head_ai.h"
#include "course/worm/worm_warning.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "framework/layers.h"
#include "playtest/pilot.h"
#include "support/player_test.h"
#include "ui/hud/boss_warning_gui.h"

namespace {

class WormTest : public PlayerTest {
protected:
    WormTest() { Start(); }

    /// A harmless head, so that the player lives to be chased again.
    static WormFlyingHeadAI& AddHead(Vec3 at, float speed, Collider* bounds = nullptr) {
        return AddTrigger(at, Vec3(1.5f))
            .Add<WormFlyingHeadAI>({.speed = speed, .targetLayer = MaskOf(Layers::kPlayer), .flyBounds = bounds});
    }
    // Waits a moment first, so that the head has had time to take up or drop its target.
    bool Chases(const WormFlyingHeadAI& head) {
        game->Wait(0.1);
        return head.Target() == &Player().Object();
    }
};

TEST_F(WormTest, ChasesOnlyAnUnprotectedLivingRunnerInReachAndInBounds) {
    const WormFlyingHeadAI& head = AddHead({8, 2, 0}, 0);
    EXPECT_TRUE(Chases(head));
    EXPECT_FALSE(Chases(AddHead({14, 2, 0}, 0)));
    // This head is as close as the first one, but the player is outside the box around it.
    EXPECT_FALSE(Chases(AddHead({8, 2, 0}, 0, AddTrigger({8, 2, 0}, Vec3(6)).Get<Collider>())));

    Player().SetIsShield(true);
    EXPECT_FALSE(Chases(head));
    // Each protection is taken off before the next is tried, so that one reason at a time explains
    // the lost target.
    Player().SetIsShield(false);
    Player().SetBoxShield(true);
    EXPECT_FALSE(Chases(head));
    Player().SetBoxShield(false);
    Player().Die();
    EXPECT_FALSE(Chases(head));
}

TEST_F(WormTest, LeavesATouchedPlayerAloneForTenSeconds) {
    WormFlyingHeadAI& head = AddHead({0, 0.5f, -6}, 6);
    // Without the wave the head flies straight at the player, six units away at speed 6, and
    // touches within the 3 s allowed below.
    head.settings.waveStrength = 0;
    ASSERT_TRUE(Chases(head));
    ASSERT_TRUE(game->WaitUntil([&] { return !head.Target(); }, 3));
    // Keeps the head beside the player, so distance cannot be why it holds off. Chases adds 0.1 s
    // of its own, so the checks fall about 9.7 s and 10.2 s after the touch.
    head.settings.speed = 0;
    game->Wait(9.6);
    EXPECT_FALSE(Chases(head));
    game->Wait(0.4);
    EXPECT_TRUE(Chases(head));
}

TEST_F(WormTest, SteersBackIntoItsBoundsAndRoamsNearThem) {
    Collider* bounds = AddTrigger({100, 30, 0}, Vec3(20)).Get<Collider>();
    EXPECT_EQ(AddHead({100, 30, 0}, 0, bounds).ApplyBounds(kUp), kUp);
    // A zero heading leaves just the pull back into the box. The centre and the nearest edge lie
    // along the same diagonal from here, so the result does not tell which of them is aimed at.
    const Vec3 back = AddHead({120, 30, -20}, 0, bounds).ApplyBounds(Vec3(0));
    EXPECT_LT(glm::distance(back, Normalized(Vec3(-1, 0, 1))), 0.001f);

    const SceneObject& roamer = AddHead({100, 30, 0}, 6, bounds).Object();
    // WaitUntil returns false when the condition has not held in the whole 60 s. The 25 leaves
    // some room for overshoot past the box.
    EXPECT_FALSE(game->WaitUntil([&] { return glm::distance(roamer.Position(), Vec3(100, 30, 0)) > 25; }, 60));
}

TEST_F(WormTest, SegmentsTrailTheHeadAtTheirSpacingOnceItHasComeFarEnough) {
    SceneObject& head = Scenes::Current().Add("Head", kUp * 20.0f);
    SceneObject& holder = Scenes::Current().Add("Body");
    SceneObject& first = Instantiate(Template("Segment", [](SceneObject&) {}), &holder).SetPosition(head.Position());
    const auto& parts = holder
                            .Add<WormBodyFollow>({.head = head,
                                                  .firstBodySegment = first,
                                                  .segmentCount = 3,
                                                  .distancePerSample = 0.125f,
                                                  .smooth = 60,
                                                  .sampleInterval = 0})
                            .BodyParts();
    game->Frame();
    const auto fly = [&](int steps) {
        // One step is one distancePerSample, and 0.125 is exact in binary, so the head's position
        // gathers no rounding error.
        for (int i = 0; i < steps; ++i) head.SetPosition(head.Position() + kRight * 0.125f), game->Frame();
    };
    fly(40);
    // The head is at x = 5 and the first segment 4 behind it. The third has to trail by 12, so it
    // still rests where it was laid out, two spacings behind the first.
    EXPECT_NEAR(parts[0]->Position().x, 1, 0.01f);
    EXPECT_EQ(parts[2]->Position(), Vec3(0, 20, -8));
    fly(200);
    // After 240 steps the head is at x = 30, and three spacings of 4 leave the third segment at
    // 18.
    EXPECT_NEAR(parts[2]->Position().x, 18, 0.01f);
    EXPECT_NEAR(parts[2]->Forward().x, 1, 0.01f);

    Scenes::Current().Add("Headless").Add<WormBodyFollow>();
    game->Wait(0.1);
    // One message for the whole 0.1 s, not one a frame.
    EXPECT_EQ(log.TakeErrors("First Body Segment"), 1);
}

TEST_F(WormTest, TheDistanceReadoutHoldsStillWhileTheWormKeepsPaceWithTheRunner) {
    SceneObject& hud = Scenes::Current().Add("Indicator");
    SceneObject& icon = hud.AddChild("Icon");
    icon.Add<UiRect>();
    auto& gui = hud.Add<BossWarningGUI>(
        {.iconBoss = icon.Add<Image>(), .txtDistance = hud.AddChild("Distance").Add<Label>(), .offset = 100});
    SceneObject& head = Scenes::Current().Add("Head");
    gui.SetBoss(head, {});
    const SceneObject& runner = Player().Object();
    game->Key("W", true);
    game->Wait(1);
    // The first second lets the runner get up to speed; the next one measures it.
    const Vec3 start = runner.DrawPosition();
    game->Wait(1);
    const Vec3 pace = runner.DrawPosition() - start;  // Metres in that second.
    ASSERT_GT(glm::length(pace), 3);

    // Just under half way to the next metre, behind the runner as it is seen.
    const Vec3 behind = runner.DrawPosition() - Normalized(pace) * 9.45f;
    std::set<std::string> shown;
    for (int frame = 1; frame <= 60; ++frame) {
        // Frames count from 1, so the head is put where it belongs at the end of the coming frame.
        // The gap stays at 9.45, and a slip of 0.05 between the two would round to 10 and add a
        // second text to the set.
        head.SetPosition(behind + pace * static_cast<float>(frame * game->FrameSeconds()));
        game->Frame();
        shown.insert(gui.settings.txtDistance->Text());
    }
    EXPECT_EQ(shown, std::set<std::string>{"9.m"});
}

class WormMapTest : public GameTest {};

TEST_F(WormMapTest, TheIndicatorPointsAtTheWormWhoseBiteOnlyAShieldBoxStops) {
    Launch().Open("Worm");
    BossWarningGUI& gui = *GuiSpaceManager::Indicator();
    EXPECT_FALSE(gui.IconBoss().Object().IsActive());
    Pilot::For(*game)->Play(2);
    ASSERT_TRUE(gui.Boss());
    SceneObject& head = *gui.Boss();
    // Keeps the head where the test puts it. Its bite still works, as the death further down
    // shows.
    head.Require<WormFlyingHeadAI>().SetEnabled(false);
    auto& player = *GameManager::Instance()->Player();
    const Vec3 pad = player.Object().Position();

    // The distance is rounded to whole metres for the text, and red drops from 1 to 0 between
    // these two distances.
    for (const auto& [metres, text, red] : {std::tuple{9.4f, "9.m", 1.0f}, {9.6f, "10.m", 0.0f}}) {
        head.SetPosition(pad + kRight * metres);
        game->Frame();
        EXPECT_TRUE(game->ShowsText(text));
        EXPECT_EQ(gui.settings.txtDistance->GetColor().r, red);
        EXPECT_GT(gui.IconBoss().Object().Require<UiRect>().AnchoredPosition().x, 0.95f * gui.settings.offset);
    }

    head.SetPosition(pad + kUp);
    // The head is right on the player here, and the shield box at the pad is what keeps him alive;
    // 2.6 to the side the same touch kills.
    game->Wait(0.3);
    EXPECT_FALSE(player.IsDie());
    game->Place(pad + kRight * 2.6f);
    head.SetPosition(pad + Vec3(2.6f, 1, 0));
    game->Wait(0.3);
    EXPECT_TRUE(player.IsDie());

    head.SetPosition(pad + kUp);
    // The head waits at the pad during the respawn. Each poll also closes a window that may be in
    // the way, and the comma makes the player's state the result.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CloseSomething(), !player.IsDie(); }, 20));
    game->Wait(0.5);
    EXPECT_FALSE(player.IsDie()) << "a respawn is sheltered at once";
}

}  // namespace
