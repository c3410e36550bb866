/*
 * Builds Home's grid of map cards from a single table, which also gives other callers a map's
 * title and hint through BlurbOf. AddMapCards instantiates one template for each row of the table,
 * and BuildCard fills it with a picture, progress bar, lock and badges, then hands the parts that
 * change to ButtonMap. One map gets a second cover on top, whose own component makes the card's
 * button usable once the advert side reports back.
 */
#include "content/screens/home/map_cards.h"

#include <algorithm>

#include "content/models/pictures/map_pictures.h"
#include "content/screens/kit/kit.h"
#include "data/catalogues/scene_so.h"
#include "engine/canvas/layout.h"
#include "engine/scene/resources.h"
#include "flow/home/button_ads_map.h"
#include "flow/home/button_map.h"
#include "framework/motion/attention_anims.h"

namespace Screens {
namespace {

using namespace Kit;

// The order of the rows is the order of the cards, and the server's lists refer to it. A row put
// in the middle shifts every card after it: Worm is at index 3 now and would become 4.
constexpr MapBlurb kMaps[] = {
    {SceneType::Obby, "Obby", "Hop from block to block, and stay out of the lava!"},
    {SceneType::JumpEvolution, "Vezo Dazuverar", "Every jump makes you stronger. Evolve and reach the summit!"},
    {SceneType::Guess, "Guess", "Listen to the sound, then step on its picture."},
    {SceneType::Worm, "Worm", "When the worm comes, shelter in a shield box!"},
    {SceneType::Kpop, "Kpop", "Dance across the keys, and mind the speakers."},
    {SceneType::Squid, "Squid", "Look closely at the glass before you trust it."},
    {SceneType::Chirstmas, "Christmas", "Ride the slides, and keep moving on the planks."},
    {SceneType::ChocoCandy, "Choco Candy", "Catch a wafer ferry across the chocolate sea."},
    {SceneType::Math, "Math", "Only the right answer will hold you."},
    {SceneType::Teamwork, "Teamwork", "Buttons open the way, but not for long."},
    {SceneType::Honey, "Honey", "Climb the hive, and watch out for stingers."},
    {SceneType::Watermelon, "Watermelon", "Dodge the slices and seeds at the picnic."},
};

constexpr Vec2 kCardSize{192, 264};
// Leaves an even margin of 8 on the card: (192 - 176) / 2 at the sides and 93 - 170 / 2 at the
// top.
constexpr Placement kPicture = Top(0, 93, 176, 170);
constexpr float kPictureRadius = 17;
constexpr Placement kBadge = TopLeft(29, 8, 70, 34);
/// Its card is shut until one advert has been watched, once for good, whatever the remote lock list says.
constexpr SceneType kAdvertCoveredMap = SceneType::Worm;

/// A lock over the card's picture that is pressed to watch an advert. The whole card is the button: the plate at its
/// foot would be too small a target.
Button& AddAdvertLock(SceneObject& parent, std::string name) {
    SceneObject& unlock = Group(parent, std::move(name));
    unlock.Add<Image>({.pointerTarget = true});
    Button& button = unlock.Add<Button>();
    // Uses the picture's own placement and radius, so the shade covers it exactly, rounded corners
    // included.
    Box(unlock, kPicture, Color(0x40309C).WithAlpha(0.3f), kPictureRadius);
    Glyph(unlock, "icons/lock", TopRight(32, 33, 38, 38), kInk, kLemon);
    Glyph(Plate(unlock, "Play", Top(0, 128, 60, 64), kGreen, kRound).Object(), "icons/play", Center(1, 3, 40, 40),
          kGreen.ink);

    SceneObject& offer = Plate(unlock, "Offer", Bottom(0, 31, 166, 32), kGreen, 13).Object();
    Picture(offer, "icons/advert", Left(20, 2, 28, 28));
    Text(offer, "Watch advert", Fill(36, 0, 6, 5), {.size = 16, .ink = kGreen.ink});
    return button;
}

void AddLock(SceneObject& card) { AddAdvertLock(Group(card, "LockParent"), "ButtonUnlock"); }

// Pressing the lock opens nothing by itself. It calls Unlock, and the card's button is made
// interactable when ButtonAdsMap raises its event. The callback holds the button by reference,
// which works because the button is on the card that the cover belongs to.
void AddAdvertCover(SceneObject& card, Button& covered) {
    auto& cover = Group(card, "AdsLock").Add<ButtonAdsMap>({.buttonBg = covered});
    AddAdvertLock(cover.Object(), "Unlock").clicked.Connect(cover, &ButtonAdsMap::Unlock);
    cover.event.Connect(covered, [&covered] { covered.SetInteractable(true); });
}

// The order of the children is their order of drawing: the sky goes behind the picture, the lock
// over both, and the badges over the lock.
void BuildCard(SceneObject& card, const MapBlurb& blurb) {
    card.Add<UiRect>().Place(Sized(kCardSize.x, kCardSize.y));
    MakePlate(card, kCream, 24);
    const Models::PictureBackdrop sky = Models::BackdropOf(ToString(blurb.map));
    Group(card, "Sky", kPicture)
        .Add<Image>({.boxes = {{{.color = sky.top, .bottomColor = sky.bottom, .radius = kPictureRadius, .rays = 1}}}});
    Image& picture = Picture(card, "", kPicture);
    // Given now as well as on waking, so that it can be made while a loading screen holds Home back.
    const SceneSO* scenes = Resources::Find<SceneSO>(SceneSO::kResource);
    // Without the scene list the picture gets no sprite here, and ButtonMap below is given a null
    // sceneSO.
    if (scenes) picture.SetSprite(scenes->GetSceneImage(blurb.map));
    Text(card, blurb.title, Top(0, 197, 176, 30), Dark(21));
    const BarParts progress = Bar(card, "Progress", Bottom(0, 31, 164, 24));
    progress.text.settings.style.size = 15;
    AddLock(card);
    // Badge returns the inner part, so the name has to be set on its parent, and the pulsing is
    // added there too, to move the whole badge. HOT and NEW share one place, so with both active
    // NEW would cover HOT.
    SceneObject& hot = Badge(card, "HOT", kBadge, kRed).Object().Parent()->SetName("MostPlayer");
    hot.Add<QorExtension::UI::Animation::ScaleAnim>({.targetScale = Vec3(1.12f)});
    Badge(card, "NEW", kBadge, kGreen).Object().Parent()->SetName("NewMode");

    Button& button = card.Add<Button>();
    if (blurb.map == kAdvertCoveredMap) AddAdvertCover(card, button);
    card.Add<ButtonMap>({.sceneSO = scenes,
                         .sceneType = blurb.map,
                         .avatarImage = picture,
                         .txtProgress = progress.text,
                         .fill = progress.fill});
}

}  // namespace

MapBlurb BlurbOf(SceneType map) {
    // A scene that is not in the table gets its own type back with an empty title and hint. The
    // texts are views of string literals, so the returned copy stays valid for good.
    const auto found = std::ranges::find(kMaps, map, &MapBlurb::map);
    return found == std::end(kMaps) ? MapBlurb{map} : *found;
}

SceneObject& AddMapCards(SceneObject& parent) {
    SceneObject& grid = Group(parent, "Maps", Center(0, -54, 1240, 548));
    // Twelve cards in six columns make two full rows. They take 6 * 192 + 5 * 15 = 1227 of the
    // width of 1240, and 2 * 264 + 20 = 548, which is exactly the height.
    grid.Add<GridLayout>(
        {.cellSize = kCardSize, .spacing = {15, 20}, .columns = 6, .fitContent = true, .centerLastRow = true});
    for (const MapBlurb& blurb : kMaps) {
        // The lambda refers to an element of kMaps, which lasts for the whole run, so it does not
        // matter whether the card is built during this pass of the loop or later.
        Instantiate(Template("MapCard", [&blurb](SceneObject& card) { BuildCard(card, blurb); }), &grid);
    }
    return grid;
}

}  // namespace Screens
