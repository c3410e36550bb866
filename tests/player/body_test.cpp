/*
 * Tests how the player's body is chosen from saved ids and swapped during play, and what must
 * survive a swap: wing, jetpack, animation state and saved choice. Many cases start a game, change
 * skins, pets or legs through the player, and then read the scene below the mounts. Some put saved
 * values or a server folder in place through Start, so that the body is built from them.
 */
#include "accessory/as_pref.h"
#include "accessory/character_equip_system.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "engine/core/files.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/graphics/effects/trail_renderer.h"
#include "player/body/anim_state.h"
#include "player/body/model_manager.h"
#include "player/body/pet_model_manager.h"
#include "player/body/wing_displays.h"
#include "support/player_test.h"

namespace {

class BodyTest : public PlayerTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that calls it; here it keeps a missing
    // model from being used for the jump.
    void ExpectPlayable() {
        ASSERT_NE(Player().Model(), nullptr);
        Jump();
        EXPECT_GT(RunToApex(), 1.5f);
    }
};

TEST_F(BodyTest, ANewSkinTakesOverWingJetpackAndState) {
    Start();
    // The children are counted on the first skin and compared on the second, so both mounts must
    // have the same number of their own. The wing adds one.
    const int withoutWing = Player().Model()->PointWing()->ChildCount();
    Player().ChangeWing(1);
    Session().ForceJetpack();
    const Ref<::Test::ModelManager> first = Player().Model();
    Player().ChangeModel(0);
    EXPECT_EQ(first, Player().Model());

    Player().ChangeModel(2);
    game->Frame();
    // The reference to the old body reads as empty after the frame, so the first skin is really
    // gone and not just hidden.
    EXPECT_FALSE(first);
    EXPECT_EQ(Player().Model()->Id(), 2);
    EXPECT_EQ(Pref::IDModel(), 2);
    EXPECT_EQ(Player().Model()->PointWing()->ChildCount(), withoutWing + 1);
    EXPECT_TRUE(Player().Model()->settings.jetpack->IsActive());
    EXPECT_EQ(Player().Anim()->State(), PlayerAnimState::Jetpack);
}

TEST_F(BodyTest, ASkinWornWhileLyingDeadInAFlightStillCarriesTheJetpack) {
    // The first way does nothing and waits for the checkpoint; the second revives the player at
    // once. Both must end in the jetpack state with the skin that was put on while dead.
    const std::function<void()> comeBack[] = {[] {}, [] { Player().Revive(); }};
    for (const auto& standUp : comeBack) {
        Start();
        Session().ForceJetpack();
        game->Wait(0.2);
        Player().Die();
        Player().ChangeModel(2);
        game->Wait(0.5);
        standUp();
        // Without screens, a death that is not revived ends at the checkpoint after 2 s.
        game->WaitUntil([] { return !Player().IsDie(); });
        EXPECT_TRUE(Player().IsIn<::Test::OnJetPackState>());
        EXPECT_EQ(Player().Model()->Id(), 2);
        EXPECT_TRUE(Player().Model()->settings.jetpack->IsActive());
    }
}

TEST_F(BodyTest, ASkinWithATrailReplacesTheRunningDust) {
    Start();
    const auto& skins = DataManager::Instance().Model()->Entries();
    // The skin is looked up by its trail and not by a fixed id. The data must contain one, since
    // the result is dereferenced.
    Player().ChangeModel(std::ranges::find_if(skins, [](const ModelAsset& skin) { return !!skin.trail; })->id);
    EXPECT_FALSE(Player().settings.normalRunFx->Object().IsActive());
    Player().ChangeModel(0);
    EXPECT_TRUE(Player().settings.normalRunFx->Object().IsActive());
}

TEST_F(BodyTest, ADisplayFigureGetsAWingWhoseTrailsCanBeRemoved) {
    Start();
    SceneObject& figure = Scenes::Current().Add("Figure");
    SceneObject& mount = figure.AddChild("Spine").AddChild("Point_Wing");
    figure.Add<RandomWingDisplay>();
    game->Frame();
    auto* wing = mount.GetInChildren<PlayerWingVisual>();
    ASSERT_NE(wing, nullptr);
    wing->Object().AddChild("Tip").Add<TrailRenderer>();
    wing->RemoveFlyTrailEffect();
    EXPECT_EQ(mount.GetInChildren<TrailRenderer>(), nullptr);
    // The wing itself stays on the mount; only its trails go.
    EXPECT_EQ(mount.ChildCount(), 1);
}

TEST_F(BodyTest, UnknownSavedIdsAreReportedOnceAndTheFirstBodyIsUsed) {
    Start({.prepare = [] {
        Pref::SetIDModel(999);
        Pref::SetIDWing(999);
    }});
    EXPECT_EQ(log.TakeErrors("ModelAsset missing for id 999"), 1);
    ExpectPlayable();

    for (const int pet : {999, -4}) {
        Start({.mode = GamePlayRoomMode::JumpEvolution, .prepare = [pet] {
                   Pref::SetIDModel_EvoPet(pet);
                   Pref::SetIDModel_JumpEvoLegs(999);
               }});
        EXPECT_EQ(log.TakeErrors(fmt::format("EvoPetAsset missing for id {}", pet)), 1);
        ExpectPlayable();
    }
}

TEST_F(BodyTest, ThePetOnlyMovesForwardAndWearsTheSkinsHeadAndTheShoes) {
    Start({.mode = GamePlayRoomMode::JumpEvolution});
    // Pet 1 comes after pet 2 and is ignored, so the id stays 2. The skin chosen next is saved as
    // 5, but the body remains the pet's.
    Player().ChangeJumpEvolutionPetModel(2);
    Player().ChangeJumpEvolutionPetModel(1);
    Player().ChangeModel(5);
    Player().SetJumpEvolutionLegs(0);
    game->Frame();
    EXPECT_EQ(Player().Model()->Id(), 2);
    EXPECT_EQ(Pref::IDModel(), 5);
    const auto& mounts = Player().PetModel()->settings;
    EXPECT_EQ(mounts.pointHead->ChildCount(), 1);
    EXPECT_EQ(mounts.pointLegsLeft.at(0)->ChildCount(), 1);
    EXPECT_EQ(mounts.pointLegsRight.at(0)->ChildCount(), 1);
}

TEST_F(BodyTest, WithTheWardrobeOnTheSavedCharacterAppearsOrAStandIn) {
    // Character 3 gets a body with the equip system; 999 is unknown, and the body then comes
    // without it. Respawning must keep either one.
    for (const auto& [character, exists] : {std::pair{3, true}, {999, false}}) {
        const TemporaryFolder server;
        ASSERT_TRUE(Files::Write(server.Path() / "config.json", R"({"ad_config": {"IsShowAccessorySystem": true}})"));
        Start({.server = server.Path(), .prepare = [character] {
                   AccessorySystem::ASPref::SetCharacter(character);
                   Pref::SetIDModel(7);
               }});
        const Ref<::Test::ModelManager> body = Player().Model();
        EXPECT_EQ(body->Object().GetInChildren<AccessorySystem::CharacterEquipSystem>() != nullptr, exists);
        Session().Respawn();
        game->Wait(0.2);
        EXPECT_EQ(body, Player().Model());
        ExpectPlayable();

        Player().ChangeModel(2);
        game->Wait(0.2);
        EXPECT_NE(Player().Model()->Object().GetInChildren<AccessorySystem::CharacterEquipSystem>(), nullptr);
        // A single animation state below the parent shows that the old body is gone.
        EXPECT_EQ(Player().ModelParentObject().GetAllInChildren<AnimState>().size(), 1u);
        EXPECT_EQ(Pref::IDModel(), 7);
    }
}

TEST_F(BodyTest, EquippedCompanionsStandInACentredRow) {
    Start();
    DataManager& data = DataManager::Instance();
    for (int copy = 0; copy < 3; ++copy) data.AddCompanionPetCopy(data.GetPetListAsset()->Entries()[0].id);
    data.EquipBestCompanionPets();
    game->Frame();
    std::vector<float> row;
    for (const SceneObject* pet : Player().settings.pointPet->Children()) row.push_back(pet->LocalPosition().x);
    // Three equipped pets stand one unit apart around zero.
    EXPECT_THAT(row, testing::ElementsAre(-1, 0, 1));
}

TEST_F(BodyTest, NoJumpAnimationRepeatsWithinThree) {
    Start();
    std::array<int, 2> last{-1, -1};
    for (int jump = 0; jump < 50; ++jump) {
        const int pick = Player().Anim()->PickJumpVariantAvoidingLastTwo();
        // After picks 2 and then 0, last holds {0, 2} and only 1 or 3 may follow. The starting -1
        // matches no variant.
        EXPECT_TRUE(pick >= 0 && pick < 4 && pick != last[0] && pick != last[1]);
        last = {pick, last[0]};
    }
}

}  // namespace
