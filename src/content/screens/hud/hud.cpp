/*
 * Builds the display shown over a map and wires it to the running game. AddHud makes the parts in
 * turn, and labels, images and buttons are passed on to the settings of the GUI manager, the game
 * manager or the player. `screens` carries the shared state: the parts read the session's mode
 * from it and leave counters and columns in it. The jump evolution mode changes both which parts
 * exist and where they stand, so a change of layout concerns two modes.
 */
#include "content/screens/hud/hud.h"

#include "content/scenes/map_scene.h"
#include "content/screens/hud/counters.h"
#include "content/screens/kit/kit.h"
#include "engine/graphics/camera.h"
#include "flow/session/game_manager.h"
#include "framework/motion/flying_icons.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"
#include "ui/hub_relays.h"
#include "ui/hud/booster_buttons.h"
#include "ui/hud/check_point_group.h"
#include "ui/hud/reload_button.h"

namespace Screens {
namespace {

using namespace Kit;

constexpr float kColumnSpacing = 16;
// Room for three tiles and the two gaps between them. The columns are placed by their middle, at
// the wanted top plus half of this, so their tops stay put if it changes.
constexpr float kColumnHeight = 3 * kTileHeight + 2 * kColumnSpacing;

// Rows count from the top. Their middles lie at 42, 94 and 146, so counters 38 high stay 14 apart.
Placement CounterPlace(int row) {
    return TopLeft(101, 42 + 52 * static_cast<float>(row), kCounterWidth, kCounterHeight);
}

// Outside the jump evolution mode `cupCounter` is left as it was, so code that uses it must allow
// for that.
void AddCounters(MapScreens& screens) {
    screens.coinCounter = AddCoinCounter(screens.hud, CounterPlace(0));
    screens.diamondCounter = AddDiamondCounter(screens.hud, CounterPlace(1));
    if (screens.session.IsJumpEvolutionMode()) screens.cupCounter = AddCupCounter(screens.hud, CounterPlace(2));
}

/// One: each flight is a handful of tweens, and their allocations count against the frames of play.
constexpr int kCheckPointFlags = 1;
constexpr float kRunnerHeadHeight = 1.2f;  ///< Metres above the runner's feet, where the flags start.
/// The stars start a little below the count's middle, so that their hops stay clear of the top of the screen.
constexpr Vec3 kSparkDrop{0, 12, 0};

// The rectangle needs its size before Glyph runs, because Glyph derives the outline from the size
// it finds: 34 * 0.055 = 1.87.
void BuildFlyingFlag(SceneObject& flag) {
    flag.Add<UiRect>().Place(Sized(34, 34));
    Glyph(flag, "icons/flag", Fill(), kInk, kLemon);
}

// Sized first for the same reason as the flag; 22 gives an outline of 1.21, just above the least
// that Glyph allows.
void BuildSpark(SceneObject& spark) {
    spark.Add<UiRect>().Place(Sized(22, 22));
    spark.Add<QorExtension::UI::JumpIcon>(
        {.mainImage = Glyph(spark, "icons/star", Fill(), kInk, kLemon), .range = 30, .forceJump = 16});
}

/// Where the runner's head is on the screen, or the middle of `layer` while the runner is out of view.
Vec3 RunnerOnScreen(const Ref<Test::PlayerController>& player, const SceneObject& layer) {
    const Camera* camera = Camera::Main();
    if (camera && player) {
        const Vec3 head = camera->WorldToScreen(player->Object().Position() + kUp * kRunnerHeadHeight);
        // A point behind the camera has no useful place on the screen, so depth decides. Only
        // depth is tested: a head in front of the camera but past the screen's edge still gives
        // its own point.
        if (head.z > 0) return {head.x, head.y, 0};
    }
    return layer.Require<UiRect>().WorldCenter();
}

/// A reached checkpoint throws a flag off the runner that flies into the count, and throws off a star as it lands.
void AddCheckPointFlyIn(MapScreens& screens, CheckPointGroup& group, SceneObject& count) {
    // The flags fly in a layer of their own under `effects`, not inside the row, which also serves
    // as the parent of the sparks.
    SceneObject& layer = Group(screens.effects, "CheckPointFlags");
    auto& flyIn = layer.Add<QorExtension::UI::GetPointBar>(
        {.icon = count, .iconPrefab = Template("CheckPointFlag", BuildFlyingFlag), .jumpPower = 60, .jumpRange = 90});
    // Runs when a flag lands, some time after it was thrown. The layer or the count may be gone by
    // then, so both are held as Refs and checked. The star's template is made once, here, and
    // reused by each landing.
    const std::function<void()> spark = [layer = Ref(layer), count = Ref(count),
                                         star = Template("CheckPointSpark", BuildSpark)] {
        if (layer && count)
            QorExtension::Common::PoolObjects::Instance().SpawnObject(star, count->Position() - kSparkDrop,
                                                                      layer.Get());
    };
    // The runner's place is looked up when the checkpoint is reached, not now. `player` is a Ref
    // since it may be gone by then, in which case the flag starts from the middle of the layer.
    group.advanced.Connect(flyIn, [&flyIn, &layer, spark, player = Ref(screens.map.player)] {
        flyIn.PlayGetPointEffect(RunnerOnScreen(player, layer), kCheckPointFlags, spark, {});
    });
}

void AddCheckPointBar(MapScreens& screens) {
    SceneObject& row = Group(*screens.status, "CheckPoints", Sized(480, 52));
    const BarParts bar = Bar(row, "Bar", Center(-44, -2, 372, 30));
    // The left end of the fill, measured from the bar's middle as Center() expects: a fill 360
    // wide gives -180. The flag and the runner both start there.
    const float start = -bar.fill.Object().Require<UiRect>().Width() / 2;

    // The group has no size, so its position is the exact point it marks, and the picture hangs 12
    // to the right of and 20 above that point.
    SceneObject& flag = Group(bar.root, "Flag", Center(start, 0, 0, 0));
    Glyph(flag, "icons/flag", Center(12, 20, 38, 38), kInk, kLemon);
    SceneObject& runner = Plate(bar.root, "Runner", Center(start, -4, 36, 38), kPearl, kRound).Object();
    Picture(runner, "icons/mascot", Center(0, 5, 42, 42));

    SceneObject& score = Plate(row, "Score", Right(46, -2, 84, 42), kYellow, kRound).Object();
    Label& text = Text(score, "0/1", Fill(8, 0, 8, 5), {.size = 24, .ink = kYellow.ink});
    auto& group = row.Add<CheckPointGroup>(
        {.fillCheckPoint = bar.fill, .txtCheckpoint = text, .avtPlayer = runner, .flag = flag});
    // Comes last because it needs the finished group, for its signal, and the score plate, as the
    // place where flags land.
    AddCheckPointFlyIn(screens, group, score);
}

// Both `screens.status` and `screens.map.player` must be set before this runs, as it builds into
// the one and hands the health fill to the other.
void AddTimeAndHealth(MapScreens& screens) {
    SceneObject& row = Row(*screens.status, Sized(480, 30), 12);
    screens.gui.settings.txtTimePlay = Pill(row, "icons/clock", "00:00", Sized(112, 30)).text;

    SceneObject& health = Box(row, Sized(140, 30), kInk.WithAlpha(0.72f)).Object();
    Picture(health, "icons/heart", Left(19, 0, 24, 24)).SetColor(0xFF6B7D);
    // The heart covers 7 to 31 from the left, so an inset of 39 keeps the bar 8 clear of it.
    Image& fill = Bar(health, "Health", Fill(39, 8, 12, 8), kRed).fill;
    fill.SetFillAmount(1);
    screens.map.player.settings.hpFill = fill;
}

// Refers to parts that live in the scene and owns none of them, so it is meant to be unpacked at
// once rather than kept.
struct BoosterParts {
    Button& button;
    ReloadButton& countdown;
    SceneObject& advertMark;
};

// Makes what all boosters share. The cover and the seconds go to the ReloadButton, while the
// advert's mark is returned so that the caller can let another component switch it.
BoosterParts AddBooster(SceneObject& column, std::string name, std::string_view icon, const Palette& palette) {
    Button& button = PlateButton(column, std::move(name), Sized(76, 80), palette, kRound);
    SceneObject& object = button.Object();
    Sticker(object, icon, Center(0, 3, 56, 56));
    Image& cover = RadialCover(object);
    Label& seconds = Text(object, "", Fill(6, 0, 6, 4), {.size = 26});
    SceneObject& advertMark = Picture(object, "icons/advert", BottomLeft(5, 12, 36, 36)).Object();
    return {button, object.Add<ReloadButton>({.fill = cover, .timeText = seconds}), advertMark};
}

/// A booster that can have free uses, counted where the advert's mark otherwise is.
template <class Counted>
ReloadButton& AddCountedBooster(SceneObject& column, std::string name, std::string_view icon, const Palette& palette) {
    const BoosterParts parts = AddBooster(column, std::move(name), icon, palette);
    // Shares the bottom left corner with the advert's mark. `Counted` is given both objects, and
    // they would overlap if shown together.
    SceneObject& free = Well(parts.button.Object(), BottomLeft(5, 13, 28, 22), kWhite, kWhite, kRound).Object();
    Label& count = Text(free, "0", Fill(2, 0, 2, 0), Dark(17));
    parts.button.Object().Add<Counted>({.freeIcon = free, .adsIcon = parts.advertMark, .txtFreeUses = count});
    return parts.countdown;
}

// Two boosters are common to both modes and the third depends on the mode. Only one of
// `evoJumpPowerDoubleBtn` and `highJumpBtn` is set here, so the other must not be relied on.
void AddBoosters(MapScreens& screens) {
    SceneObject& column = Column(screens.hud, TopRight(60, 150 + kColumnHeight / 2, kTileWidth, kColumnHeight),
                                 kColumnSpacing, Anchor::kTop);
    GameManager::Settings& session = screens.session.settings;
    session.jetpackBtn = AddCountedBooster<BtnBoosterJetpackUI>(column, "Jetpack", "icons/jetpack", kPurple);
    screens.gui.settings.buttonJetpack = session.jetpackBtn->Object();
    session.shieldBtn = AddCountedBooster<BtnBoosterShieldUI>(column, "Shield", "icons/shield", kYellow);

    if (screens.session.IsJumpEvolutionMode()) {
        session.evoJumpPowerDoubleBtn =
            AddCountedBooster<BtnBoosterEvoJumpPowerDoubleUI>(column, "DoublePower", "icons/jump_power", kBlue);
        return;
    }
    // This booster has no free uses and so no `Counted` component. Its click is therefore
    // connected here, straight to the session.
    const BoosterParts highJump = AddBooster(column, "HighJump", "icons/double_jump", kPink);
    highJump.button.clicked.Connect(screens.session, &GameManager::BtnHighJump);
    session.highJumpBtn = highJump.countdown;
}

void AddJetpackSwitch(MapScreens& screens) {
    Button& change = RoundButton(screens.hud, "ChangeJetpack", "icons/swap", BottomRight(250, 256, 64, 68), kPurple);
    change.clicked.Connect(change.Object().Add<ButtonChangeJetpack>(), &ButtonChangeJetpack::OnClick);
    // Starts hidden. The GUI manager gets the object, through which it can be shown later.
    screens.gui.settings.btnChange = change.Object().SetActive(false);
}

}  // namespace

// The order matters: `screens.status` must exist before the checkpoint bar and the time row, which
// are added to it.
void AddHud(MapScreens& screens) {
    SceneObject& hud = screens.hud;
    const bool evolves = screens.session.IsJumpEvolutionMode();
    AddCounters(screens);

    screens.status = Column(hud, Top(0, 20 + 120, 480, 240), 6, Anchor::kTop);
    // The column stacks from the top, so without this bar the time and health row moves up into
    // its place.
    if (!evolves) AddCheckPointBar(screens);
    AddTimeAndHealth(screens);

    // The menu starts below the counters. Two of them end at 94 + 19 = 113, and the cup counter of
    // the jump evolution mode ends at 146 + 19 = 165, so the top moves from 150 to 188.
    const float menuMiddle = (evolves ? 188 : 150) + kColumnHeight / 2;
    screens.menu = Column(hud, TopLeft(64, menuMiddle, kTileWidth, kColumnHeight), kColumnSpacing, Anchor::kTop);
    screens.menuMore = Column(hud, TopLeft(160, menuMiddle, kTileWidth, kColumnHeight), kColumnSpacing, Anchor::kTop);
    screens.offers =
        Column(hud, TopRight(164, 150 + kColumnHeight / 2, kTileWidth, kColumnHeight), kColumnSpacing, Anchor::kTop);

    AddBoosters(screens);
    AddJetpackSwitch(screens);
    IconButton(hud, "Home", "icons/home", TopRight(134, 55, 64, 66))
        .clicked.Connect(screens.gui, &GuiManager::ButtonHome);
}

}  // namespace Screens
