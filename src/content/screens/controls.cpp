/*
 * Builds the on-screen controls of a map together with the keys that do the same. Touch and keys
 * meet in one ControlMixer, which is handed the UICanvasControllerInput to pass the result on.
 * Move, jump and jetpack tell the mixer which source a value came from; look and sprint reach it
 * through a single component each and name no source. AddControls makes the shared parts first,
 * since the helpers take them by reference through Board and wire their callbacks at once. In the
 * jump-evolution mode jumps leave this path and go through the cooldown display instead.
 */
#include "content/screens/controls.h"

#include "content/screens/kit/kit.h"
#include "data/session_info.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/joystick.h"
#include "engine/input/key_actions.h"
#include "player/controls/btn_high_speed.h"
#include "player/controls/button_action_cooldown_display.h"
#include "player/controls/control_hint.h"
#include "player/controls/control_mixer.h"
#include "player/controls/ui_canvas_controller_input.h"
#include "player/controls/ui_variable_joystick.h"
#include "player/controls/ui_virtual_look.h"
#include "player/controls/ui_virual_buton_jetpack.h"
#include "player/player_controller.h"

namespace Screens {

namespace {

using namespace Kit;
using Source = ControlMixer::Source;

/// Below the buttons that stand in the world, so that those can be pressed through the look area.
constexpr int kLookOrder = -10;
constexpr float kLookDegreesPerPixel = 0.25f;
// Used as its inverse: 1 / 2.5 gives BtnHighSpeed a speedCoolDown of 0.4, so a longer time here
// means a slower rate there.
constexpr float kSprintSeconds = 2.5f;

/// What every control is built on and wired to.
struct Board {
    // These are references to parts of the scene. The Board itself is a local of AddControls, so a
    // callback that outlives the call must capture the part it needs and never the Board.
    SceneObject& screen;
    UICanvasControllerInput& output;
    ControlMixer& mixer;
    KeyActions& keys;

    /// A callback that passes a control's value to the mixer.
    template <class Value>
    std::function<void(Value)> Feed(void (ControlMixer::*input)(Source, Value), Source source) const {
        // The init-capture binds to the mixer itself, and the method pointer and source are
        // copied, so the callback stays valid after the Board is gone. It does need the mixer to
        // live as long as the control or key that calls it.
        return [&to = mixer, input, source](Value value) { (to.*input)(source, value); };
    }
};

using Player = Test::PlayerController;

/// A bubble that explains a control until the player has used it. Returns the bubble, for a control that hides it at
/// the first touch.
SceneObject& AddHint(SceneObject& parent, std::string name, std::string_view text, const Placement& place,
                     bool (*isInUse)(const Player&)) {
    // ControlHint sits on the outer object and gets the inner one as its view, so the view can be
    // switched off without switching off the component that watches isInUse. The bubble is one
    // level deeper still, so a control that hides it leaves both of these alone.
    SceneObject& hint = Group(parent, std::move(name), place);
    SceneObject& view = Group(hint, "View");
    hint.Add<ControlHint>({.isInUse = isInUse, .view = view});
    SceneObject& bubble = Pill(view, "", text, Fill()).root;
    Bob(bubble, 4);
    return bubble;
}

// Returns the object rather than the Button, because the callers hang their own input component on
// it and none of them uses the click event.
SceneObject& AddControlButton(SceneObject& parent, std::string name, const Placement& place, const Palette& palette) {
    Button& button = PlateButton(parent, std::move(name), place, palette, kRound);
    button.settings.silent = true;
    return button.Object();
}

// The hint goes on the ordinary controls screen and the touch area on the lower look screen.
// Putting the area on the controls screen would lay it over the buttons in the world.
UIVirtualLook& AddLookArea(const Board& board, SceneObject& lookScreen) {
    SceneObject& hint = AddHint(board.screen, "LookHint", "Drag to look around", Right(290, -50, 240, 38),
                                [](const Player& player) { return player.PlayerInput().look != Vec2(0); });
    SceneObject& area = Group(lookScreen, "Look");
    // The image is given nothing to draw. It is there so that the area takes the pointer.
    area.Add<Image>({.pointerTarget = true});
    auto& look =
        area.Add<UIVirtualLook>({.speedX = kLookDegreesPerPixel, .speedY = kLookDegreesPerPixel, .tutorial = hint});
    look.touchZoneOutputEvent.Connect(board.mixer, &ControlMixer::Look);
    return look;
}

// The touch area is larger than the stick drawn in it: 312 by 268, centred at (156, 134), so it
// reaches right into the corner, while the base is 188 across.
void AddStick(const Board& board) {
    SceneObject& area = Group(board.screen, "Stick", BottomLeft(156, 134, 312, 268));
    area.Add<Image>({.pointerTarget = true});

    Image& base = Box(area, Center(0, 0, 188, 188), kWhite);
    base.settings.boxes = {{{.color = kInk.WithAlpha(0.3f), .radius = kRound}},
                           {{.color = kWhite.WithAlpha(0.85f), .radius = kRound, .stroke = 4}}};
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Turns the up vector by the angle and takes it 74 out, then turns the picture by the same
        // angle so that it agrees with its place. At 0 degrees the chevron is upright at (0, 74),
        // at 180 it is upside down at (0, -74). Its outer edge is at 74 + 12 = 86, inside the
        // base's radius of 94.
        const Vec3 place = Euler(0, 0, degrees) * kUp * 74.0f;
        Image& chevron = Picture(base.Object(), "icons/chevron", Center(place.x, place.y, 24, 24));
        chevron.SetAlpha(0.75f);
        chevron.Object().SetLocalEuler({0, 0, degrees});
    }
    Image& knob = Plate(base.Object(), "_Knob", Center(0, 0, 82, 86), kPearl, kRound);
    area.Add<Joystick>({.base = base.Object().Get<UiRect>(), .knob = knob.Object().Get<UiRect>(), .floating = true});

    // The test reads the player's input and not the stick, so walking with the keys also counts as
    // having used the control.
    SceneObject& hint = AddHint(board.screen, "MoveHint", "W A S D to move", BottomLeft(360, 77, 210, 38),
                                [](const Player& player) { return player.PlayerInput().move != Vec2(0); });
    auto& stick = area.Add<UIVariableJoystick>({.tutotial = hint});
    stick.touchZoneOutputEvent.Connect(board.mixer, board.Feed(&ControlMixer::Move, Source::Touch));
    board.keys.BindVector({.up = {"W", "Up"}, .down = {"S", "Down"}, .left = {"A", "Left"}, .right = {"D", "Right"}},
                          board.Feed(&ControlMixer::Move, Source::Keys));
}

// Returns the group and not the button, so that whoever hides the jump control hides its hint as
// well.
SceneObject& AddJump(const Board& board, GamePlayRoomMode mode) {
    SceneObject& group = Group(board.screen, "_Jump");
    SceneObject& button = AddControlButton(group, "Jump", BottomRight(118, 116, 148, 156), kGreen);
    Glyph(button, "icons/up", Center(0, 18, 78, 78), kGreen.ink);
    Text(button, "JUMP", Center(0, -36, 100, 30), {.size = 22, .ink = kGreen.ink});
    AddHint(group, "JumpHint", "Space to jump", BottomRight(118, 220, 190, 38),
            [](const Player& player) { return player.VerticalVelocity() > 0; });

    // Both routes start out going straight to the mixer. They are spelled as std::function, not
    // auto, because the jump-evolution mode replaces them with a callback of another type before
    // they are connected below.
    std::function<void(bool)> onTouch = board.Feed(&ControlMixer::Jump, Source::Touch);
    std::function<void(bool)> onKey = board.Feed(&ControlMixer::Jump, Source::Keys);
    if (mode == GamePlayRoomMode::JumpEvolution) {
        auto& airJumps =
            button.Add<ButtonActionCooldownDisplay>({.cooldownFill = RadialCover(button), .canvasInput = board.output});
        // On the press: waiting for the click would make every jump late.
        onTouch = onKey = airJumps.Bind([&airJumps](bool pressed) {
            if (pressed) airJumps.OnClick();
        });
    }
    button.Add<UIVirtualButtonBool>().buttonStateOutputEvent.Connect(board.mixer, onTouch);
    board.keys.BindButton({"Space"}, onKey);
    return group;
}

// The button and the key share one BtnHighSpeed: Shift is passed in through SetKeyHeld, and what
// comes out of its event is the only thing the mixer hears. Binding the key to the mixer directly
// would let it bypass the cooldown.
void AddSprint(const Board& board) {
    SceneObject& button = AddControlButton(board.screen, "Sprint", BottomRight(259, 77, 78, 82), kYellow);
    Glyph(button, "icons/bolt", Center(0, 3, 50, 50), kYellow.ink);
    AddHint(board.screen, "SprintHint", "Shift to sprint", BottomRight(402, 77, 190, 38),
            [](const Player& player) { return player.PlayerInput().highSpeed; });

    auto& sprint = button.Add<BtnHighSpeed>({.imgCoolDown = RadialCover(button), .speedCoolDown = 1 / kSprintSeconds});
    sprint.buttonStateOutputEvent.Connect(board.mixer, &ControlMixer::Sprint);
    board.keys.BindButton({"Left Shift"}, sprint.Bind([&sprint](bool held) { sprint.SetKeyHeld(held); }));
}

// The group starts inactive and is returned so that its owner can show it in place of the jump
// button.
SceneObject& AddJetpack(const Board& board) {
    using Type = UIVirualButonJetpack::JetpackType;
    SceneObject& group = Group(board.screen, "Jetpack").SetActive(false);
    AddHint(group, "JetpackHint", "Space up, C down", BottomRight(300, 176, 220, 38),
            [](const Player& player) { return player.PlayerInput().jetpack != 0; });
    // The two buttons differ in name, glyph, direction and height. Their centres are 196 - 76 =
    // 120 apart and each is 112 high, which leaves a gap of 8.
    const auto add = [&](std::string name, std::string_view glyph, Type type, float height) {
        SceneObject& button = AddControlButton(group, std::move(name), BottomRight(118, height, 108, 112), kBlue);
        Glyph(button, glyph, Center(0, 3, 62, 62), kBlue.ink);
        auto& control = button.Add<UIVirualButonJetpack>({.jetpackType = type});
        control.buttonOutputEvent.Connect(board.mixer, board.Feed(&ControlMixer::Jetpack, Source::Touch));
    };
    add("Up", "icons/up", Type::Up, 196);
    add("Down", "icons/down", Type::Down, 76);
    // The keys belong to KeyActions on the root, so hiding the group does not unbind them. Space
    // is bound to the jump too, and both bindings stay in place whichever group is shown.
    board.keys.BindAxis({"C"}, {"Space"}, board.Feed(&ControlMixer::Jetpack, Source::Keys));
    return group;
}

}  // namespace

Controls AddControls(Scene& scene, Test::PlayerInputManager& input, GamePlayRoomMode mode) {
    SceneObject& root = scene.Add("_Controls");
    auto& keys = root.Add<KeyActions>();
    auto& output = root.Add<UICanvasControllerInput>({.inputs = input});
    auto& mixer = root.Add<ControlMixer>({.output = output, .keys = keys});
    SceneObject& lookScreen = Canvas::AddScreen(root, "View", kLookOrder);
    const Board board{Canvas::AddScreen(root, "Controls"), output, mixer, keys};

    UIVirtualLook& look = AddLookArea(board, lookScreen);
    AddStick(board);
    AddSprint(board);
    // The members of a braced list are evaluated in order, so the jump's Space binding is made
    // before the jetpack's.
    return {.root = root, .jump = AddJump(board, mode), .jetpack = AddJetpack(board), .look = look};
}

}  // namespace Screens
