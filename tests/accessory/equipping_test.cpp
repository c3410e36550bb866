/*
 * Checks what a character wears as equip events, saved ids and asynchronous loads interact, and
 * then a few wardrobe widgets. EquippingTest loads the catalogue from a folder server first, so
 * that Item can look records up, and compares outfits as text: the character's name followed by
 * what is visible on it. The widget tests need no catalogue; they run the engine for fractions of
 * a second to look at animations midway and at their end.
 */
#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "accessory/character_accessory.h"
#include "accessory/character_equip_system.h"
#include "accessory/preview/camera_touch.h"
#include "accessory/screen/ui_currency.h"
#include "accessory/screen/ui_tabs.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/graphics/camera.h"
#include "engine/online/folder_server.h"
#include "support/services_test.h"
#include "support/wardrobe_look.h"

namespace {

using namespace AccessorySystem;

struct EquippingTest : ServicesTest {
    EquippingTest() {
        AddServicesOn(std::make_shared<FolderServer>(ExampleServerFolder()));
        EXPECT_TRUE(RunUntil([] { return AccessoryManager::Instance()->IsLoaded(); }));
    }

    static auto Item(int id) { return FindById(AccessoryManager::Instance()->EquipItemListAsset().items, id); }
    std::string Look() {
        // Gives loads that are under way a few frames to finish before the outfit is read.
        RunFrames(3);
        return LookOf(holder.CharacterEquipSystem());
    }

    CharacterAccessory& holder = AddObject().Add<CharacterAccessory>();
};

TEST_F(EquippingTest, AHolderKeepsOnlyTheCharacterLastAskedFor) {
    std::vector<int> appeared;
    // No frame runs between the three requests, so 2 replaces 5 while that is still loading. 99
    // yields no character and must not displace 2, whose callback is the only one to run.
    for (const int id : {5, 2, 99}) holder.SpawnCharacter(id, [&, id](bool) { appeared.push_back(id); });
    EXPECT_EQ(Look(), "cocoa");
    EXPECT_THAT(appeared, testing::ElementsAre(2));
    EXPECT_EQ(holder.Object().ChildCount(), 1);
    // One that has already appeared makes way for the next.
    holder.SpawnCharacter(1);
    EXPECT_EQ(Look(), "pip");
    EXPECT_EQ(holder.Object().ChildCount(), 1);

    holder.Object().SetActive(false);
    EXPECT_EQ(Look(), "nobody");
    EXPECT_EQ(HeldLoad::Count(), 0);
}

TEST_F(EquippingTest, TheWorldFollowsTheEventsAndUnequippingCancelsALoad) {
    holder.SpawnCharacter(1);
    EventEquipItem::Trigger(Item(405), true);
    EventEquipItem::Trigger(Item(205), true);
    // The item for the head, 205, is still loading here and must not appear later. Item 405 is
    // listed twice because it fills two slots.
    EventUnEquipSlot::Trigger(EquipSlot::Head);
    EXPECT_EQ(Look(), "pip ice_cream ice_cream");

    EventEquipItem::Trigger(Item(202), true);
    EventEquipItem::Trigger(Item(405), false);
    EXPECT_EQ(Look(), "pip crown");

    EventEquipItem::Trigger(Item(605), true);
    // Takes everything off, including 605, which was asked for just before; the one load still
    // held is the character's.
    EventEquipItem::Trigger(true);
    EXPECT_EQ(Look(), "pip");
    EXPECT_EQ(HeldLoad::Count(), 1);
}

TEST_F(EquippingTest, ASavedIdCountsOnlyInItsOwnCategory) {
    ASPref::SetAccessoryEquip(EquipType::Head, 201);
    // 401 is a pair of gloves, so under the body category it must be ignored, while the hat under
    // Head is put on.
    ASPref::SetAccessoryEquip(EquipType::Body, 401);
    holder.SpawnCharacter(1);
    holder.CharacterEquipSystem()->InitEquipItem();
    EXPECT_EQ(Look(), "pip party_hat");
}

TEST_F(EquippingTest, PointsGoOnTheFirstFittingBoneAndAMissingOneSkipsOnlyItsSlot) {
    SceneObject& figure = AddObject("Figure");
    // The bone names carry a prefix and differ in case, and both must be tolerated. There is no
    // left hand, and Spine lies below the chest, so the chest is the first bone to fit the back.
    SceneObject& chest = figure.AddChild("rig:CHEST");
    chest.AddChild("Spine").AddChild("rig:RightHand");
    auto& outfit = figure.Add<CharacterEquipSystem>();
    outfit.AutoCreateEquipPoints();
    EXPECT_EQ(outfit.TryGetPoint(EquipSlot::Back), chest.Find("EquipPoint_Back"));

    outfit.Equip(Item(401));
    EXPECT_EQ(LookOf(&outfit), "Figure boxing_gloves");
    EXPECT_EQ(log.TakeWarnings("Equip point not found for slot: LeftHand"), 1);
    // The slot counts as equipped although there was no point to show its glove on.
    EXPECT_TRUE(outfit.GetEquippedItem(EquipSlot::LeftHand));
}

using WardrobeWidgetTest = EngineTest;

TEST_F(WardrobeWidgetTest, TheGemsCountToEachNewAmount) {
    Label& text = AddObject().Add<Label>();
    AddObject().Add<UICurrency>({.txtCurrency = text});
    ASPref::SetCurrentCurrency(100);
    RunSeconds(0.25);
    // A quarter of a second in, the number must be on its way: neither still 0 nor already 100.
    EXPECT_THAT(std::stoi(text.Text()), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    RunSeconds(0.5);
    EXPECT_EQ(text.Text(), "100");
    // Whatever the count does to the label's scale, it must be back at 1 in the end.
    EXPECT_NEAR(text.Object().LocalScale().x, 1, 1e-4f);
}

TEST_F(WardrobeWidgetTest, ATabStripShowsOnePageAndEnlargesItsButton) {
    std::vector<TabData> tabs;
    for (int i = 0; i < 2; ++i) {
        SceneObject& button = UiRect::AddTo(AddObject(), "Tab", {.size = {100, 40}}).Object();
        tabs.push_back({button.Add<UIButtonTab>({.objSelect = AddObject()}), AddObject()});
    }
    AddObject().Add<UITabs>({.listTab = tabs});
    RunFrames(2);
    tabs[1].buttonTab->ButtonSelect();
    RunSeconds(0.2);
    for (const int i : {0, 1}) {
        EXPECT_EQ(tabs[i].tab->IsActive(), i == 1);
        // The selected button grows by a quarter, from 100 to 125, and the other keeps its width.
        EXPECT_FLOAT_EQ(tabs[i].buttonTab->Object().Require<UiRect>().Width(), i == 1 ? 125 : 100);
    }
}

TEST_F(WardrobeWidgetTest, ClosingDuringACameraMoveLeavesTheCameraAtTheTabsView) {
    SceneObject& stage = AddObject("Stage");
    SceneObject& headView = stage.AddChild("HeadView", {0.8f, 2.3f, 4.8f});
    headView.SetLocalEuler({20, 180, 0});
    Camera& camera = stage.AddChild("Camera").Add<Camera>({.fieldOfView = 36});
    stage.Add<CameraTouch>({.previewCamera = camera, .cameraSettings = {{EquipType::Head, {headView, 30}}}});
    RunFrames(2);

    EventCamUIMoveFollowTab::Trigger(EquipType::Head);
    RunSeconds(0.1);
    // Closes the stage 0.1 seconds into the move, so reopening has to bring the camera to the end
    // of it.
    stage.SetActive(false);
    RunFrames(2);
    stage.SetActive(true);
    RunSeconds(1);
    EXPECT_LT(glm::distance(camera.Object().Position(), headView.Position()), 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(camera.Object().Rotation(), headView.Rotation())), 1, 1e-5f);
    EXPECT_FLOAT_EQ(camera.settings.fieldOfView, 30);
}

}  // namespace
