/*
 * Builds the zones that give the player something for stepping in. A builder makes a child of
 * `parent`, has BuildStand furnish it, and then adds a trigger component that receives the stand's
 * panel and, for items, the turntable as the parent for its model; the stand therefore has to come
 * first. Item zones end in Cheering, while the jetpack zones share a stand builder of their own.
 * LockableShoe keeps two stands on one spot and swaps them when the shop's progress gets there.
 */
#include "content/courses/zones/zones.h"

#include "accessory/character_accessory.h"
#include "content/courses/pickups/allure.h"
#include "content/courses/zones/zone_stand.h"
#include "content/screens/kit/kit.h"
#include "content/sounds/sounds.h"
#include "data/data_manager.h"
#include "data/item_events.h"
#include "data/saves/pref.h"
#include "engine/scene/resources.h"
#include "flow/zones/evo_pet_trigger.h"
#include "flow/zones/jet_pack_walk_trigger.h"
#include "flow/zones/jetpack_trigger.h"
#include "flow/zones/jetpack_trigger_spawner.h"
#include "flow/zones/model_trigger.h"
#include "flow/zones/pet_trigger.h"
#include "flow/zones/shoe_trigger.h"
#include "flow/zones/wing_trigger.h"
#include "framework/layers.h"
#include "services/backend_util.h"

namespace Zones {
namespace {

// Shared by the real shoe zone and its locked double, so that the swap between them changes
// nothing but the sign.
constexpr StandLook kShoeLook{.title = "Shoes", .showHeight = 0.3f, .showScale = 1.8f};

SceneObject& Cheering(ItemZone& zone) {
    // Hooked to `granted`, so the celebration waits for the item itself and not for the step onto
    // the pad.
    zone.granted.Connect(zone, Pickups::Cheer(zone.Object(), Sounds::kItem, kUp));
    return zone.Object();
}

Stand BuildJetpackStand(SceneObject& zone, bool button) {
    Stand stand = BuildStand(zone, {.title = "Jetpack",
                                    .palette = Kit::kBlue,
                                    .showHeight = 0.85f,
                                    .button = button,
                                    .caption = button ? "Fly" : ""});
    // Loaded here because the jetpack's trigger components, unlike those for items, are given no
    // parent to put a model under.
    Instantiate(Resources::Load<Template>("pickups/jetpack"), &stand.turntable);
    return stand;
}

void BuildJetpackZone(SceneObject& zone) {
    // A copy of the panel, so the change below affects only what the trigger is given. The caption
    // itself stays on the sign.
    ZonePanel panel = BuildJetpackStand(zone, true).panel;
    // The caption is no counter here, and is to stay.
    panel.txtAds = nullptr;
    zone.Add<JetpackTrigger>({.panel = panel});
}

/// Small, since it lands wherever there is ground and must leave room to run past.
void BuildPassingJetpackZone(SceneObject& zone) { BuildJetpackZone(zone.SetLocalScale(0.65f)); }

/// Stands in for a shoe zone that would stay shut for the whole visit if it were woken now.
class ShoeLock final : public Component {
public:
    struct Settings {
        int id = 0;
        Ref<SceneObject> turntable;
    } settings;

    // Raised when the lock gives way. LockableShoe answers by switching the real zone on.
    Signal<> opened;

private:
    void OnFirstFrame() override {
        // A shoe that isn't in the data leaves the turntable empty, but the lock goes on watching.
        if (const ShoeData* shoe = DataManager::Instance().Shoe()->TryGetShoeData(settings.id)) {
            Instantiate(shoe->model.Load(), settings.turntable.Get());
        }
        // The event's id is ignored, since the test is about progress in the shop and not about
        // the shoe that changed. The direct call afterwards covers progress made before this
        // component began to listen.
        ShoeShopEvents::ShoeOwnedStateChanged().Connect(*this, [this](int /*id*/) { OpenIfReached(); });
        OpenIfReached();
    }

    void OpenIfReached() {
        // Read afresh on each check, as it moves on during play.
        const int reached = Pref::JumpEvoLegsMaxProgressUnlockedId();
        if (!Object().IsActive() ||
            !ShoeData::IsProgressUnlockedInShop(DataManager::Instance().Shoe()->Entries(), settings.id, reached)) {
            return;
        }
        // Switched off before the signal goes out, so that the two stands are never shown together
        // and a further event is turned away by the IsActive test above.
        Object().SetActive(false);
        opened.Raise();
    }
};

}  // namespace

SceneObject& Skin(SceneObject& parent, Vec3 at, int id) {
    SceneObject& zone = parent.AddChild("SkinZone", at);
    const Stand stand = BuildStand(zone, {.title = "Skin", .palette = Kit::kPink, .showScale = 0.62f});
    // Scaled on top of the turntable: 0.62 * 1.5 = 0.93 for the accessory pack, while a plain skin
    // under the turntable is shown at 0.62.
    SceneObject& wardrobeModel = stand.turntable.AddChild("Pack").SetLocalScale(1.5f);
    // The dealer counts from 1, but the wardrobe's packs are not numbered that way.
    const bool offersPacks = BackendUtil::Instance().IsShowAccessorySystem();
    return Cheering(zone.Add<ModelTrigger>({
        .id = id,
        .pickRandomFromUnowned = id == kAnyUnowned || (id == kDealt && offersPacks),
        .panel = stand.panel,
        .modelParent = stand.turntable,
        .characterAccessory =
            zone.Add<CharacterAccessory>({.characterRoot = wardrobeModel, .listenEventEquipItem = false}),
    }));
}

SceneObject& Wing(SceneObject& parent, Vec3 at, int id) {
    SceneObject& zone = parent.AddChild("WingZone", at);
    const Stand stand =
        BuildStand(zone, {.title = "Wings", .palette = Kit::kPurple, .showHeight = 0.7f, .showScale = 1.25f});
    return Cheering(zone.Add<WingTrigger>(
        {.id = id, .pickRandomFromUnowned = id == kAnyUnowned, .panel = stand.panel, .wingParent = stand.turntable}));
}

// Needs the id of a certain shoe: kAnyUnowned has no special meaning here, as it has for Skin and
// Wing.
SceneObject& Shoe(SceneObject& parent, Vec3 at, int id) {
    SceneObject& zone = parent.AddChild("ShoeZone", at);
    const Stand stand = BuildStand(zone, kShoeLook);
    return Cheering(zone.Add<ShoeTrigger>({.id = id, .panel = stand.panel, .shoeParent = stand.turntable}));
}

SceneObject& LockableShoe(SceneObject& parent, Vec3 at, int id, std::string_view hint) {
    SceneObject& spot = parent.AddChild("ShoeSpot", at);
    // Switched off as soon as it is built, so that it doesn't start before the lock opens.
    SceneObject& zone = Shoe(spot, {}, id).SetActive(false);
    SceneObject& locked = spot.AddChild("Locked");
    const Stand stand = BuildStand(locked, kShoeLook);
    // Clears the price and button away to make room for the hint. The pad keeps its collider, but
    // nothing here listens to it.
    stand.panel.mainUI->DestroyNow();
    Kit::Pill(stand.sign, "icons/lock", hint, Kit::Center(0, 6, 330, 42));
    // `zone` is captured by reference, which holds because it is a child of `spot`, the object
    // that the connection is tied to.
    locked.Add<ShoeLock>({id, stand.turntable}).opened.Connect(spot, [&zone] { zone.SetActive(true); });
    return spot;
}

// The exhibit's origin ends up at 0.5 - 0.22 = 0.28 above the floor, inside the plinth.
SceneObject& Pet(SceneObject& parent, Vec3 at, int id) {
    SceneObject& zone = parent.AddChild("PetZone", at);
    // A companion hovers well above its origin, as it does beside the player. Lowered, so that it floats just over
    // the plinth and not out behind it.
    const Stand stand =
        BuildStand(zone, {.title = "Pet", .palette = Kit::kGreen, .showHeight = -0.22f, .showScale = 4});
    return Cheering(zone.Add<PetTrigger>({.id = id, .panel = stand.panel, .petParent = stand.turntable}));
}

SceneObject& EvoPet(SceneObject& parent, Vec3 at, int id, int priceAds) {
    SceneObject& zone = parent.AddChild("EvoPetZone", at);
    const Stand stand =
        BuildStand(zone, {.title = "Evolution", .palette = Kit::kPurple, .showScale = 0.85f, .ownedText = "Evolved"});
    return Cheering(
        zone.Add<EvoPetTrigger>({.id = id, .priceAds = priceAds, .panel = stand.panel, .petParent = stand.turntable}));
}

SceneObject& Jetpack(SceneObject& parent, Vec3 at) {
    SceneObject& zone = parent.AddChild("JetpackZone", at);
    BuildJetpackZone(zone);
    return zone;
}

SceneObject& JetpackOffer(SceneObject& parent, Vec3 at) {
    SceneObject& zone = parent.AddChild("JetpackOfferZone", at);
    Stand stand = BuildJetpackStand(zone, false);
    // The stand was built without a button and so has no label for the count; this one starts
    // empty and is given to the trigger through the panel.
    stand.panel.txtAds = Kit::Text(stand.sign, "", Kit::Bottom(0, 40, 120, 40), {.size = 32});
    zone.Add<JetPackWalkTrigger>({.panel = stand.panel});
    return zone;
}

void AddSkinDealer(SceneObject& course) { course.Add<GroupModelTrigger>(); }

void AddJetpackSpawner(SceneObject& player) {
    // A child of the player, so it travels along. The zones it makes are 1.4 * 0.65 = 0.91 in
    // radius, which is less than the clearance asked for.
    player.AddChild("JetpackSpawner")
        .Add<JetpackTriggerSpawner>({
            .jetpackTriggerPrefab = Template("JetpackZone", BuildPassingJetpackZone),
            .spawnInterval = 45,
            .groundLayers = MaskOf(Layers::kGround),
            .clearance = 1.5f,
            .maxSpawnAttempts = 20,
        });
}

}  // namespace Zones
