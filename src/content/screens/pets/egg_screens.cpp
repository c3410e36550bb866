/*
 * Builds the three stages of hatching a pet: the shop, the eggs that shake, and the reveal of what
 * was inside. One UIEggOpen serves them all: each builder writes its objects into that component's
 * settings and connects its buttons to the component's methods. Eggs and banners are both made by
 * walking kPlaces, so an egg and the banner with the same index share a horizontal position. The
 * shake is a clip computed in code, whose events mark the sounds and the end of the shaking.
 */
#include "content/screens/hud/counters.h"
#include "content/screens/kit/kit.h"
#include "content/screens/pets/pet_screens.h"
#include "content/screens/pets/rarity_looks.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "flow/session/game_manager.h"
#include "ui/pets/ui_egg_open.h"
#include "ui/pets/ui_egg_open_animation_event.h"

namespace Screens {
namespace {

using namespace Kit;

/// Where each egg, and then its pet, appears: a single one in the middle.
constexpr float kPlaces[] = {0, -310, 310};
constexpr Vec2 kChanceCell{164, 170};
constexpr Color kNight = Color(0x24144A).WithAlpha(0.88f);
constexpr float kShakeSeconds = 1.7f;

void BuildChanceCell(SceneObject& cell) {
    cell.Add<UiRect>().Place(Sized(kChanceCell.x, kChanceCell.y));
    // The rarity plates are made first, so that the picture, name and rate added below lie over
    // them.
    PetView view{.rarities = AddRarityPlates(cell)};
    view.avatar = Picture(cell, "", Fill(10, 14, 10, 36));
    view.name = Pill(cell, "", "", Bottom(0, 25, kChanceCell.x - 16, 28), kInk).text;
    Label& rate = Text(cell, "", TopRight(48, 20, 80, 30), {.size = 24, .align = Anchor::kRight});
    cell.Add<UIItemPetShop>({.view = std::move(view), .txtRate = rate});
}

void AddShop(SceneObject& parent, UIEggOpen& screen) {
    const PopupParts popup = Popup(parent, "EggShop", {.title = "Hatch a pet", .size = {628, 590}});
    AddCoinCounter(popup.root, TopLeft(101, 42, kCounterWidth, kCounterHeight));
    SceneObject& well = Well(popup.panel, Fill(26, 48, 26, 132)).Object();
    // One recipe serves both rows of the shop. Three cells of 164 with gaps of 18 take 528 of a
    // row's 560, and the row centres, 190 apart, leave 20 between cells 170 high.
    const Template cell("Chance", BuildChanceCell);
    SceneObject& buttons = Row(popup.panel, Bottom(0, 70, 576, 78), 24);
    Button& coins = IconTextButton(buttons, "Coin", "icons/coin", "", Sized(268, 78));
    Button& adverts = AdvertButton(buttons, "Advert", "", Sized(268, 78));
    // The number comes from kPlaces, so the badge reads "3 eggs" and follows if a place is added
    // or removed.
    Badge(adverts.Object(), fmt::format("{} eggs", std::size(kPlaces)), TopRight(40, -2, 92, 32), kPink);
    SceneObject& hint = Glyph(coins.Object(), "icons/down", Top(0, -26, 64, 64), kInk, kLemon).Object();
    Bob(hint, 14, 0.4f);

    coins.clicked.Connect(screen, &UIEggOpen::ButtonGetEggCoin);
    adverts.clicked.Connect(screen, &UIEggOpen::ButtonGetEggAds);
    popup.close->clicked.Connect(screen, &UIEggOpen::ButtonClosePopupShopEgg);
    UIEggOpen::Settings& parts = screen.settings;
    parts.objPopupShop = popup.root;
    parts.txtIndexRewardAds = CaptionOf(adverts);
    parts.txtCoin = CaptionOf(coins);
    parts.btnCoin = coins.Object();
    parts.btnAds = adverts.Object();
    parts.poolerPetItemTop = {cell, Row(well, Center(0, 96, 560, kChanceCell.y), 18)};
    parts.poolerPetItemBottom = {cell, Row(well, Center(0, -94, 560, kChanceCell.y), 18)};
    parts.objTutorialUIGachaPet = hint;
}

/// The eggs spring up, rock ever harder, and swell just before they burst.
void Shake(Pose eggs, float phase) {
    // The first term takes the eggs from nothing to full size by phase 0.18, passing it briefly on
    // the way. The second adds up to 0.4 from phase 0.8, so the eggs end at 1.4 times their size.
    const float size =
        Eased(Ease::OutBack, InverseLerp(0, 0.18f, phase)) + 0.4f * Eased(Ease::InBack, InverseLerp(0.8f, 1, phase));
    // Both the reach and the pace grow with the phase. At 0.5 the reach is 11 and the sine's angle
    // 0.5 * (20 + 17) = 18.5 radians; at 1 they are 22 and 54.
    float swing = 22 * phase * std::sin(phase * (20 + 34 * phase));
    for (BonePose& egg : eggs) {
        egg.scale = Vec3(size);
        egg.turn.z = swing;
        // Flipped for the next egg, so that neighbours rock in opposite directions.
        swing = -swing;
    }
}

void AddOpening(SceneObject& parent, UIEggOpen& screen) {
    SceneObject& opening = Backdrop(parent, "EggOpening", kNight);
    Rays(opening, Sized(760, 760), kLemon.WithAlpha(0.45f));
    AnimationSet set;
    for (const float x : kPlaces) {
        // The pivot is a quarter of the way up, 75 units above the picture's lower edge, so the
        // egg rocks about its foot and swells mostly upwards.
        const Placement onItsFoot{.pivot = {0.5f, 0.25f}, .position = {x, -70}, .size = {300, 300}};
        Image& egg = Picture(opening, "", onItsFoot);
        // The name is made before the push, so the eggs become "Egg0" to "Egg2". The set knows its
        // bones by these names, and their order is the order in which Shake meets them.
        set.bones.push_back(egg.Object().SetName(fmt::format("Egg{}", set.bones.size())).Name());
        screen.settings.imgEggs.emplace_back(egg);
    }
    // "OnEggShakeDone" is listed last, just before the clip ends, so the sounds have been started
    // by then. The event names are plain strings: a misspelt one would still compile.
    const AnimationClip shake{
        .seconds = kShakeSeconds,
        .loops = false,
        .sample = Shake,
        .events = {{0.02f, "PlayWooshSound"},
                   {0.5f, "PlayEggCrackSound"},
                   {0.78f, "PlayEggCrackSound"},
                   {0.96f, "PlayEggCollectSound"},
                   {0.98f, "OnEggShakeDone"}},
    };
    // The idle clip writes nothing to the pose, so the eggs keep the one they have until "shake"
    // is played. The states must be in place before the set is moved into the Animator below.
    set.states = {{"idle", {{.sample = [](Pose, float) {}}}}, {"shake", {shake}}};

    screen.settings.uiEggOpen = opening;
    screen.settings.eggAnimator = opening.Add<Animator>({.set = std::make_shared<AnimationSet>(std::move(set))});
    opening.Add<UIEggOpenAnimationEvent>({
        .uiEggOpen = screen,
        .woosh = Sounds::Clip(Sounds::kWhoosh),
        .crack = Sounds::Clip(Sounds::kEggCrack),
        .collect = Sounds::Clip(Sounds::kClaim),
    });
}

UIEggOpen::PetRewardBannerSlot AddBanner(SceneObject& parent, float x) {
    SceneObject& banner = Plate(parent, "Banner", Center(x, 10, 284, 390), kCream, 30).Object();
    // Each banner springs up by itself whenever it is switched on, apart from the backdrop behind
    // it.
    PopIn(banner);
    SceneObject& face = Group(banner, "Face", Fill(12, 12, 12, 20));
    PetView view{.rarities = AddRarityShowcases(face, 78)};
    view.name = Text(face, "", Top(0, 34, 236, 46), {.size = 34});
    view.avatar = Picture(face, "", Center(0, -16, 200, 200));
    view.bonus = Pill(face, "icons/coin", "", Bottom(0, 34, 150, 42)).text;
    return {banner, std::move(view)};
}

void AddReveal(SceneObject& parent, UIEggOpen& screen) {
    SceneObject& reveal = Backdrop(parent, "EggReward", kNight);
    Rays(reveal, Sized(900, 900), kLemon.WithAlpha(0.45f));
    Text(reveal, "Hatched!", Center(0, 266, 600, 80), {.size = 60, .color = kLemon});
    UIEggOpen::Settings& parts = screen.settings;
    for (const float x : kPlaces) {
        const UIEggOpen::PetRewardBannerSlot slot = AddBanner(reveal, x);
        // This list gets the rectangle of every banner, while the slots are split: the first pass
        // finds mainReward without a root and fills it with the middle banner, and the passes at
        // -310 and 310 append to rewardBannerSlots. Middle first in kPlaces is what makes the
        // single reward the centred one.
        parts.rewardEggBanners.emplace_back(slot.root->Require<UiRect>());
        (parts.mainReward.root ? parts.rewardBannerSlots.emplace_back() : parts.mainReward) = slot;
    }
    TextButton(reveal, "Close", "Claim", Center(0, -262, 288, 78))
        .clicked.Connect(screen, &UIEggOpen::ButtonClaimReward);
    parts.rewardEgg = reveal;
}

}  // namespace

void AddEggScreens(MapScreens& screens) {
    // Outside the jump-evolution mode nothing is built, not even the group.
    if (!screens.session.IsJumpEvolutionMode()) return;
    SceneObject& root = Group(screens.pages, "_Eggs");
    auto& screen = root.Add<UIEggOpen>();
    AddShop(root, screen);
    // Added after the shop and before the reveal, so that each stage covers the one before it if
    // both are on.
    AddOpening(root, screen);
    AddReveal(root, screen);
}

}  // namespace Screens
