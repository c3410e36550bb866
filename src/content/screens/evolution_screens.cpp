/*
 * Builds what the jump-evolution mode adds to a map's screens: a power row in the status area, a
 * combo count, the evolve popup and the tile that opens it. AddEvolution makes them in an order
 * that matters, since the tile is placed in the power row, which it finds by name, and opens the
 * popup made just before. Two small watchers keep no progress of their own but ask
 * EvolvePetUnlockConditions afresh at each change. The popup's evolved event sets off the player's
 * effect and a sound.
 */
#include "content/screens/evolution_screens.h"

#include "content/scenes/map_scene.h"
#include "content/screens/kit/kit.h"
#include "content/screens/map_screens.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "flow/evolution/evole_gui.h"
#include "flow/evolution/evolve_tutorial_outside_button.h"
#include "flow/evolution/jump_power_upgrade_ui.h"
#include "flow/pickups/collect_in_map_fly_targets.h"
#include "flow/session/game_manager.h"
#include "framework/motion/combo_effect.h"
#include "player/player_controller.h"
#include "ui/hud/air_jump_combo.h"
#include "ui/shops/play_pauser.h"

namespace Screens {
namespace {

using namespace Kit;

/// Shows a mark for as long as the pet has the power to evolve.
class EvolveReadyMark final : public JumpProgressWatcher {
public:
    explicit EvolveReadyMark(SceneObject& mark) : _mark(mark) {}

private:
    // Sets the mark once at the start. Otherwise it would keep the state it was built in until the
    // first change of progress.
    void OnFirstFrame() override { OnJumpProgress(); }
    void OnJumpProgress() override {
        _mark->SetActive(EvolvePetUnlockConditions::MeetsEvolveHandTutorialGameplayConditions());
    }

    Ref<SceneObject> _mark;
};

/// Hides the next pet's portrait when the last pet has been reached.
class LastPetLook final : public JumpProgressWatcher {
public:
    // The portrait and the crown take the same place on the card, so exactly one of them is active
    // after each update.
    LastPetLook(SceneObject& portrait, SceneObject& crown) : _portrait(portrait), _crown(crown) {}

private:
    // The base class has an OnEnable of its own, which this override would replace if it did not
    // call it. The update after it brings the look up to date each time the watcher is enabled,
    // whatever happened while it was not.
    void OnEnable() override {
        JumpProgressWatcher::OnEnable();
        OnJumpProgress();
    }
    void OnJumpProgress() override {
        // The dependencies may be unavailable. Then hasNext is false and the card shows the crown,
        // just as it does for the last pet.
        const auto deps = EvolvePetUnlockConditions::TryGetDeps();
        const bool hasNext = deps && EvolvePetUnlockConditions::CanEvolveNext(deps->evo);
        _portrait->SetActive(hasNext);
        _crown->SetActive(!hasNext);
    }

    Ref<SceneObject> _portrait;
    Ref<SceneObject> _crown;
};

// The row's name is a key: AddEvolveButton looks up "JumpPower" among the status rows, so the two
// must change together. Sibling index 0 puts the row ahead of those already there.
void AddPowerDisplay(MapScreens& screens) {
    SceneObject& row = Group(*screens.status, "JumpPower", Sized(480, 88));
    row.SetSiblingIndex(0);
    const BarParts bar = Bar(row, "Bar", Top(14, 26, 400, 36), kYellow);
    // Overlaps the bar's end on purpose of the layout: the bar's left edge is at 14 - 200 = -186
    // and the icon reaches from -224 to -164, so 22 of it lies over the bar.
    SceneObject& icon = Sticker(row, "icons/jump_power", Top(-194, 26, 60, 60)).Object();
    Label& jumps = Pill(row, "", "", Top(0, 70, 270, 30)).text;
    row.Add<JumpPowerUpgradeUI>({.txtJumpCount = jumps, .txtJumpPower = bar.text, .imgJumpPowerFill = bar.fill});
    screens.effects.Require<CollectInMapFlyTargets>().settings.jumpPower.counter = icon;
}

// Returns the value's label, still empty, for the caller to pass on; the name beside it is fixed.
Label& AddStat(SceneObject& card, std::string_view name, float up) {
    SceneObject& line = Box(card, Bottom(0, up, 236, 38), kInk.WithAlpha(0.78f)).Object();
    Text(line, name, Fill(16, 0, 80, 0), {.size = 20, .outline = 0, .align = Anchor::kLeft});
    return Text(line, "", Fill(150, 0, 16, 0), {.size = 25, .color = kLemon, .outline = 0, .align = Anchor::kRight});
}

// The PetView is how EvoleGUI reaches the portrait and the two values. The lines are 38 high and
// their offsets 78 and 34 are 44 apart, which leaves 6 between them.
EvoleGUI::PetView AddPetCard(SceneObject& card, std::string_view title, const Palette& palette) {
    Badge(card, title, Top(0, 2, 110, 36), palette);
    Image& portrait = Sticker(card, "", Top(0, 116, 190, 190));
    return {portrait, AddStat(card, "Jumps", 78), AddStat(card, "Power gain", 34)};
}

EvoleGUI& AddEvolveScreen(MapScreens& screens) {
    const PopupParts popup = Popup(screens.pages, "Evolve", {"Evolve", {780, 604}, kPink});
    SceneObject& panel = popup.panel;
    SceneObject& now = Well(panel, Top(-200, 226, 300, 316)).Object();
    SceneObject& then = Showcase(panel, Top(200, 226, 300, 316), 0xFFB838, 0xFFF0B0).Object();
    Pulse(Glyph(panel, "icons/next", Top(0, 200, 68, 68), kYellow.ink, kLemon).Object(), 1.15f);

    // Made ahead of the EvoleGUI settings, unlike the current pet's card, because its portrait is
    // also needed for the bobbing and for LastPetLook.
    const EvoleGUI::PetView next = AddPetCard(then, "NEXT", kPink);
    Bob(next.portrait->Object());
    SceneObject& crown = Glyph(then, "icons/star", Top(0, 116, 140, 140), kYellow.ink, kLemon).Object();
    // The watcher sits on the popup's root and not on the portrait or the crown. On either of
    // those it would be switched off together with the object it hides, and could not bring it
    // back.
    popup.root.Add<LastPetLook>(next.portrait->Object(), crown);

    const BarParts power = Bar(panel, "Power", Bottom(16, 180, 660, 38), kYellow);
    // Set against its bar as in the power row: the bar starts at 16 - 330 = -314 and the icon ends
    // at -292, again 22 over it.
    Sticker(panel, "icons/jump_power", Bottom(-322, 180, 60, 60));
    Text(panel, "Jump to fill the bar, and climb for cups. Evolving starts your power afresh.", Bottom(0, 136, 700, 28),
         Plain(19));
    // The caption is handed over as txtCupCost below, so the price shown is for EvoleGUI to write.
    Button& forCups = IconTextButton(panel, "ForCups", "icons/cup", "0", Bottom(-140, 70, 260, 78), kBlue);
    popup.root.Add<PlayPauser>();
    return popup.root.Add<EvoleGUI>({
        .current = AddPetCard(now, "NOW", kBlue),
        .next = next,
        .imgJumpPowerFill = power.fill,
        .txtJumpPower = power.text,
        .btnUpgradeCup = forCups,
        .btnUpgradeAd = AdvertButton(panel, "ForAdvert", "Evolve", Bottom(140, 70, 260, 78)),
        .btnClose = popup.close,
        .txtCupCost = CaptionOf(forCups),
    });
}

// Needs the row from AddPowerDisplay to exist already, because the result of Find is used without
// a test for null.
void AddEvolveButton(MapScreens& screens, EvoleGUI& screen) {
    // Beside the power bar that it belongs to, where its hint has room.
    SceneObject& row = *screens.status->Find("JumpPower");
    Button& button = TileButton(row, "Evolve", "icons/evolve", "Evolve", Top(272, 42, kTileWidth, kTileHeight), kPink);
    button.clicked.Connect(screen, &EvoleGUI::Show);
    // The watcher is on the button and the dot is its child, so hiding the dot does not stop the
    // watcher. The hint below is likewise a child of the row that carries its component.
    button.Object().Add<EvolveReadyMark>(AlertDot(button.Object()));

    SceneObject& hint = Group(row, "Hint", Top(272, 136, 180, 96));
    Glyph(hint, "icons/up", Top(0, 24, 52, 52), kYellow.ink, kLemon);
    Pill(hint, "", "Ready to evolve!", Bottom(0, 22, 190, 38));
    Bob(hint, 7, 0.45f);
    row.Add<EvolveTutorialOutsideButton>({.tutorialEvoButton = hint});
}

/// Beside the runner's head, clear of the columns and bars at the edges, and gone again before the next jump lands.
void AddJumpCombo(MapScreens& screens) {
    // The count hides itself between flashes, so it is kept on a child of what listens.
    SceneObject& holder = Group(screens.hud, "JumpCombo", Center(170, -10, 140, 56));
    SceneObject& root = Group(holder, "Flash");
    // White below 50 jumps in a row, then warmer for each longer tier.
    constexpr std::array<Color, ComboEffect::kTiers> kColors{kWhite, kLemon, 0xFFA53D, 0xFF7AC8, 0x6FE3FF};
    // A spring, unlike the arrows of the power that each jump earns, which fly past at the same time.
    const Sprite spring = Resources::Load<Sprite>("icons/double_jump");
    // Each tier has a sprite and a colour of its own slot. The sprite is the same in all five, so
    // the colour alone tells the tiers apart.
    auto& combo = root.Add<ComboEffect>({
        .comboImage = Sticker(root, "", Left(22, 0, 44, 44)),
        .comboText = Text(root, "", Fill(48, 0, 0, 0), {.size = 34, .align = Anchor::kLeft}),
        .scale = 1.3f,
        .timeScale = 0.1f,
        .timeShow = 0.6f,
        .comboSprites = {spring, spring, spring, spring, spring},
        .comboColors = kColors,
    });
    holder.Add<AirJumpCombo>({.combo = combo});
}

}  // namespace

void AddEvolution(MapScreens& screens) {
    // In every other mode nothing is added, so the status area has no "JumpPower" row there.
    if (!screens.session.IsJumpEvolutionMode()) return;
    AddPowerDisplay(screens);
    AddJumpCombo(screens);
    EvoleGUI& screen = AddEvolveScreen(screens);
    AddEvolveButton(screens, screen);

    screen.evolved.Connect(screens.map.player, &Test::PlayerController::PlayEvoSuccessFx);
    // The source hangs under the effects and not in the popup, so that hiding the popup does not
    // switch the sound off with it.
    auto& fanfare = screens.effects.AddChild("EvolveSound").Add<AudioSource>({.clip = Sounds::Clip(Sounds::kFinish)});
    screen.evolved.Connect(fanfare, &AudioSource::Play);
}

}  // namespace Screens
