/*
 * Builds three advert layouts, full-screen, banner and rectangle, from one table of pitches. A
 * caller's turn number goes through PitchFor, which leaves out the map being played, and the
 * chosen pitch supplies the colours, words, map and mascot. The caller keeps the turn count and
 * drives the full-screen motion through Animate. The banner alone watches for scene changes and
 * refills itself.
 */
#include "content/adverts/advert_views.h"

#include <algorithm>

#include "content/models/runner/skins.h"
#include "content/screens/home/map_cards.h"
#include "content/screens/kit/kit.h"
#include "data/splash_scene_manager.h"

namespace AdvertViews {
namespace {

using namespace Kit;

struct Pitch {
    SceneType map;
    const char* line;
    const char* skin;
    Color top;
    Color bottom;

    // Read from the home screen's blurb rather than stored in the table, so both places show the
    // same title.
    std::string_view Title() const { return Screens::BlurbOf(map).title; }
};

constexpr Pitch kPitches[] = {
    {SceneType::ChocoCandy, "Sail wafers over a chocolate sea!", "minty", 0xF7559F, 0xFFC2DE},
    {SceneType::Worm, "Take cover when the worm flies by!", "ember", 0xF0703C, 0xFFD28A},
    {SceneType::Kpop, "Dance across giant neon keys!", "beats", 0x5634B0, 0xE070E8},
    {SceneType::Squid, "Cross glass bridges on the sea floor!", "cosmo", 0x1D68C8, 0x6FE0F0},
    {SceneType::JumpEvolution, "Jump, evolve and reach the summit!", "sprout", 0x2E9BF5, 0xBDF0C8},
    {SceneType::Chirstmas, "Slide through a snowy village!", "cocoa", 0x4A62D8, 0xCDE8FF},
    {SceneType::Guess, "Hear a sound, step on its picture!", "hocus", 0x8A5CF0, 0xFFC8A8},
    {SceneType::Honey, "Climb the hive, mind the stingers!", "queenie", 0xF08A20, 0xFFE680},
};

/// Takes turns among the maps other than the one being played: an advert for it would tell the player nothing.
const Pitch& PitchFor(int turn) {
    const SceneType playing = SplashSceneManager::Instance().CurrentScene();
    const auto isOther = [playing](const Pitch& pitch) { return pitch.map != playing; };
    // Each map has one pitch, so at least seven of the eight remain and the divisor is never 0.
    // While ChocoCandy is played, turn 9 gives 9 % 7 = 2, which passes over Worm and Kpop and
    // returns Squid.
    int skipped = turn % static_cast<int>(std::ranges::count_if(kPitches, isOther));
    for (const Pitch& pitch : kPitches) {
        // The order of the two tests matters: the pitch of the current map must not use up a skip.
        if (isOther(pitch) && skipped-- == 0) return pitch;
    }
    // Reached only with a negative turn, whose negative remainder never counts down to 0.
    return kPitches[0];
}

Image& AddMascot(SceneObject& parent, const Pitch& pitch, const Placement& place) {
    Image& mascot = Sticker(parent, "", place);
    // Copies the pointer to the skin's name, a string literal, so the pose stays valid however
    // long the sprite keeps it.
    const auto pose = [skin = pitch.skin] { return Models::PosedMascot(Models::SkinLook(skin), "Wave", 0.3f); };
    mascot.SetSprite(Sprite::Icon(pose, {.size = {192, 256}}));
    return mascot;
}

void AddMapPicture(SceneObject& parent, const Pitch& pitch, const Placement& place) {
    Picture(parent, "", place).SetSprite(SplashSceneManager::Instance().SceneSO().GetSceneImage(pitch.map));
}

Label& AddMark(SceneObject& parent, const Placement& place, float textSize) {
    return Text(Box(parent, place, kLemon, 8).Object(), "Advert", Fill(), Dark(textSize));
}

/// A card that lets fingers through.
SceneObject& AddCard(SceneObject& canvas, std::string name, const Pitch& pitch, const Placement& place) {
    Image& card = Well(canvas, place, pitch.top, pitch.bottom, 16);
    card.settings.boxes.back().style.rays = 1;
    card.settings.pointerTarget = false;
    return card.Object().SetName(std::move(name));
}

// Serves both the first filling and later ones. Everything it adds hangs below "_Pitch", so that
// BannerTurns can clear the card by destroying that one group; content added beside it would
// survive a refill.
void FillBanner(Image& card, const Pitch& pitch) {
    BoxStyle& look = card.settings.boxes.back().style;
    look.color = pitch.top;
    look.bottomColor = pitch.bottom;
    SceneObject& words = Group(card.Object(), "_Pitch");
    AddMark(words, Left(46, 0, 68, 24), 15);
    Text(words, fmt::format("{}: {}", pitch.Title(), pitch.line), Fill(88, 2, 52, 2), {.size = 20});
    Picture(words, fmt::format("skins/{}/icon", pitch.skin), Right(30, 2, 38, 38));
}

/// A banner outlives changes of scene, so once the player opens the map that it pitches, it turns to another.
class BannerTurns final : public Component {
public:
    struct Settings {
        // Points into the static kPitches, so it cannot dangle. It must be set when the component
        // is added, since OnFrame reads it unchecked.
        const Pitch* shown = nullptr;
        int turn = 0;
    } settings;

private:
    void OnFrame() override {
        if (settings.shown->map != SplashSceneManager::Instance().CurrentScene()) return;
        // PitchFor leaves out the new current map, so the test above holds again until the scene
        // changes. A banner made at turn 0 on Worm pitches ChocoCandy; opening ChocoCandy makes it
        // turn 1, which gives Kpop.
        settings.shown = &PitchFor(++settings.turn);
        // The old words must go before the new ones are added, or both would lie on the card under
        // the same group name.
        if (SceneObject* words = Object().Find("_Pitch")) words->DestroyNow();
        FillBanner(Object().Require<Image>(), *settings.shown);
    }
};

}  // namespace

FullScreen AddFullScreen(SceneObject& canvas, int turn) {
    const Pitch& pitch = PitchFor(turn);
    SceneObject& root = Group(canvas, "Advert");
    // A pointer target, unlike the two small cards, so touches stop here instead of reaching what
    // lies below.
    Image& sky = root.Add<Image>(
        {.boxes = {{{.color = pitch.top, .bottomColor = pitch.bottom, .rays = 1}}}, .pointerTarget = true});

    SceneObject& frame = Plate(root, "_Frame", Center(-290, 10, 470, 450), kCream, 36).Object();
    frame.SetLocalEuler({0, 0, 3});
    SceneObject& window = Well(frame, Fill(18, 18, 18, 26), pitch.top, pitch.bottom, 26).Object();
    AddMapPicture(window, pitch, Fill(6));
    // The group holds the mascot's place on the screen and the image merely fills it. Animate
    // overwrites the image's local position, which would throw the mascot off its place without
    // this group.
    Image& mascot = AddMascot(Group(root, "_Mascot", Center(-70, -130, 230, 306)), pitch, Fill());

    Text(root, "Try another Skyhop map", Center(310, 165, 520, 44), {.size = 30});
    Text(root, pitch.Title(), Center(310, 80, 560, 120), {.size = 92, .color = kLemon});
    Text(root, pitch.line, Center(310, -45, 480, 110), {.size = 40, .wrap = true});
    Pill(root, "icons/home", "Find it on the home screen", Center(310, -160, 420, 52));

    AddMark(root, TopLeft(84, 48, 120, 44), 24);
    const BarParts bar = Bar(root, "Time", Bottom(0, 52, 520, 44));
    Button& close = CloseButton(root, TopRight(64, 60, 72, 72));
    close.Object().SetActive(false);
    // Matched by position to the members of FullScreen, so the two orders must change together.
    return {root, sky, mascot.Object(), bar.fill, bar.text, close};
}

void FullScreen::Animate(float seconds) const {
    sky->settings.boxes.back().style.raysTurn = seconds * 8;
    // The absolute value turns the sine into hops: the mascot rises to 26 after about 0.49 seconds
    // and lands after about 0.98. Working from the total time, not from steps, keeps the pace
    // independent of the frame rate.
    mascot->SetLocalPosition({0, std::abs(std::sin(seconds * 3.2f)) * 26, 0});
}

SceneObject& AddBanner(SceneObject& canvas, int turn) {
    const Pitch& pitch = PitchFor(turn);
    SceneObject& card = AddCard(canvas, "Banner", pitch, Bottom(0, 19, 560, 36));
    FillBanner(card.Require<Image>(), pitch);
    card.Add<BannerTurns>({&pitch, turn});
    return card;
}

// Has no BannerTurns, so it keeps its pitch for as long as it exists.
SceneObject& AddRectangle(SceneObject& canvas, int turn) {
    const Pitch& pitch = PitchFor(turn);
    SceneObject& card = AddCard(canvas, "Rectangle", pitch, Left(162, 0, 300, 250));
    AddMapPicture(card, pitch, Top(-26, 92, 190, 160));
    AddMascot(card, pitch, TopRight(62, 104, 96, 128));
    AddMark(card, TopLeft(46, 23, 68, 24), 15);
    Text(card, pitch.Title(), Bottom(0, 60, 280, 44), {.size = 34, .color = kLemon});
    Text(card, pitch.line, Bottom(0, 26, 280, 28), {.size = 17});
    return card;
}

}  // namespace AdvertViews
