// What the random player does. Its points count from the bottom left, as the engine's do.
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "playtest/pilot.h"
#include "playtest/random_player.h"
#include "playtest/scripted_ad_network.h"

namespace {

/// Apart from the fingers that stay down between moves.
constexpr int kFirstQuickFinger = 10;
constexpr std::array<std::string_view, 13> kKeys{"W",     "A",     "S",     "D", "Up",         "Down",  "Left",
                                                 "Right", "Space", "Space", "C", "Left Shift", "Escape"};
constexpr std::array<WindowSize, 6> kWindowSizes{
    {{1280, 720}, {1024, 768}, {2560, 1080}, {640, 360}, {720, 1280}, {3840, 2160}}};

// 1280x720 and 720x1280 both make 921,600 pixels and are just drawn; 2560x1080 makes 2,764,800 and
// is skipped.
constexpr int kMostPixelsDrawn = 1280 * 720;

/// What a collider is for, as far as its components and its tag tell.
std::string KindOf(const Collider& collider) {
    std::string kind(collider.Object().Tag());
    for (const Component* component : collider.Object().Components()) kind += typeid(*component).name();
    return kind;
}

}  // namespace

void RandomPlayer::MakeMove() {
    struct Move {
        void (RandomPlayer::*make)();
        float weight;
    };
    // The weights are shares of their sum, 101.25, and need not add up to a hundred. A seed
    // repeats its moves only while this table keeps its order and weights.
    static constexpr Move kMoves[] = {
        {&RandomPlayer::TapButton, 30},   {&RandomPlayer::MashButtons, 6},    {&RandomPlayer::HoldButton, 4},
        {&RandomPlayer::TapPoint, 6},     {&RandomPlayer::UseFinger, 14},     {&RandomPlayer::UseMouse, 3},
        {&RandomPlayer::UseKey, 12},      {&RandomPlayer::RunAhead, 3},       {&RandomPlayer::Idle, 8},
        {&RandomPlayer::VisitTrigger, 5}, {&RandomPlayer::FollowPilot, 0.6f}, {&RandomPlayer::LoseFocus, 0.7f},
        {&RandomPlayer::Minimise, 0.7f},  {&RandomPlayer::Resize, 1},         {&RandomPlayer::Relaunch, 0.05f},
        {&RandomPlayer::UpsetAdverts, 5}, {&RandomPlayer::GetBackToPlay, 2},  {&RandomPlayer::Draw, 0.2f},
    };
    float total = 0;
    for (const Move& move : kMoves) total += move.weight;
    float left = _random.Range(0.0f, total);
    // Takes each weight off the draw until nothing is left. A draw of 37 goes to 7 after
    // TapButton, to 1 after MashButtons and to -3 at HoldButton, which is made. Should rounding
    // leave a trace above zero, no move is made and Play's loop calls again.
    for (const Move& move : kMoves) {
        left -= move.weight;
        if (left <= 0) return (this->*move.make)();
    }
}

// On a window 1280 wide, x runs from -64 to 1344. The braces fix the order of the two draws, x
// first.
Vec2 RandomPlayer::AnyPoint() {
    // A drag may leave the window.
    return Screen::Size() * Vec2{_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)};
}

std::optional<Pressable> RandomPlayer::AnyButton() {
    const std::vector<Pressable> buttons = _game.Buttons();
    if (buttons.empty()) return std::nullopt;
    // Of two, the one it has seen less of: that leads into the corners of the screens.
    const Pressable& first = _random.Pick(buttons);
    const Pressable& second = _random.Pick(buttons);
    // The lookup enters an unseen name with a count of zero, so Taps also lists buttons that were
    // met but not yet chosen. A tie goes to the first.
    const Pressable& button = _taps[first.name] <= _taps[second.name] ? first : second;
    // Or it would hardly ever be far into a map.
    if (button.name == "Hud/Home" && _random.Chance(0.95f)) return std::nullopt;
    ++_taps[button.name];
    return button;
}

void RandomPlayer::TapButton() {
    if (const auto button = AnyButton()) {
        Note("tap " + button->name);
        _game.Tap(button->name);
    }
    _game.Wait(_random.Range(0.0f, 0.4f));
}

// Presses several buttons in one frame and releases them in the next, a few times over. The points
// are gathered beforehand, so later rounds hit whatever has taken a button's place.
void RandomPlayer::MashButtons() {
    std::vector<Vec2> points;
    for (int count = _random.Range(1, 4); count > 0; --count) {
        if (const auto button = AnyButton()) {
            Note("mash " + button->name);
            points.push_back(button->point);
        }
    }
    for (int times = _random.Range(1, 4); times > 0; --times) {
        for (const auto push : {Input::PushFingerDown, Input::PushFingerUp}) {
            // Numbered afresh for both passes, so that each up matches its down: three points use
            // fingers 10, 11 and 12.
            int finger = kFirstQuickFinger;
            for (const Vec2& point : points) push(finger++, point);
            _game.Frame();
        }
    }
}

void RandomPlayer::HoldButton() {
    const int finger = _random.Range(0, kFingers);
    const auto button = AnyButton();
    if (!button || _fingers[finger]) return;
    Note(fmt::format("finger {} holds {}", finger, button->name));
    Input::PushFingerDown(finger, _fingers[finger].emplace(button->point));
    _game.Wait(_random.Range(0.0f, 1.0f));
}

void RandomPlayer::TapPoint() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {:.0f}, {:.0f}", point.x, point.y));
    for (const auto push : {Input::PushFingerDown, Input::PushFingerUp}) {
        push(kFirstQuickFinger, point);
        _game.Frame();
    }
}

// Works on state kept between moves: a finger that is up goes down, and one that is down is lifted
// or dragged on, with even odds.
void RandomPlayer::UseFinger() {
    const int finger = _random.Range(0, kFingers);
    std::optional<Vec2>& point = _fingers[finger];
    if (!point) {
        Input::PushFingerDown(finger, point.emplace(AnyPoint()));
        Note(fmt::format("finger {} down at {:.0f}, {:.0f}", finger, point->x, point->y));
    } else if (_random.Chance(0.5f)) {
        Note(fmt::format("finger {} up", finger));
        Input::PushFingerUp(finger, *point);
        point.reset();
    } else {
        Note(fmt::format("finger {} drags", finger));
        const Vec2 step = _random.InsideUnitCircle() * 40.0f;
        for (int steps = _random.Range(1, 12); steps > 0; --steps) {
            // The record moves with the finger, so a later release comes from where the drag
            // ended. A step of 30, 10 takes 100, 100 to 190, 130 in three frames.
            Input::PushFingerMove(finger, *point += step);
            _game.Frame();
        }
    }
    _game.Frame();
}

void RandomPlayer::UseMouse() {
    const auto button = static_cast<MouseButton>(_random.Range(0, 3));
    const Vec2 from = AnyPoint();
    const Vec2 to = _random.Chance(0.5f) ? from : AnyPoint();
    Note(fmt::format("mouse from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    Input::PushMouseButton(button, true, from);
    _game.Frame();
    Input::PushMouseMove(to);
    Input::PushWheel(_random.Range(-5.0f, 5.0f));
    _game.Frame();
    Input::PushMouseButton(button, false, to);
    _game.Frame();
}

void RandomPlayer::UseKey() {
    const std::string_view key = _random.Pick(kKeys);
    // A key toggles: insert fails for one already down, and the move then releases it. The set
    // holds only views, which works because the names are literals.
    const bool down = _keysDown.insert(key).second;
    if (!down) _keysDown.erase(key);
    Note(fmt::format("{} {}", key, down ? "down" : "up"));
    _game.Key(key, down);
    _game.Wait(_random.Range(0.0f, 0.3f));
}

void RandomPlayer::RunAhead() {
    Note("run and jump");
    _keysDown.insert("W");
    _game.Key("W", true);
    for (int jumps = _random.Range(1, 5); jumps > 0; --jumps) {
        _game.Key("Space", true);
        _game.Key("Space", false);
        _game.Wait(_random.Range(0.1f, 0.9f));
    }
    // UseKey may have left Space down. The taps above released it, so the record must drop it too,
    // or the next UseKey to pick it would send a second release.
    _keysDown.erase("Space");
}

void RandomPlayer::Idle() { _game.Wait(_random.Range(0.0f, 2.0f)); }

/// Stumbling about would seldom reach a zone, a trap or the finish, so it goes straight to one, each kind as often.
void RandomPlayer::VisitTrigger() {
    // Hindrance finds nothing wrong with the menu or the end screen either, hence the tests for a
    // session and for play around it.
    if (!GameManager::Instance() || Hindrance() || !GameManager::Instance()->IsPlaying()) return;
    std::map<std::string, std::vector<const Collider*>> kinds;
    for (const Collider* collider : Scenes::FindAll<Collider>()) {
        if (collider->IsTrigger() && !collider->IsMover()) kinds[KindOf(*collider)].push_back(collider);
    }
    if (kinds.empty()) return;
    // The kind is drawn first: with fifty coins and one finish, the finish is still visited half
    // the time.
    const Collider& trigger = *_random.Pick(_random.Pick(kinds).second);
    // Read before LetGo runs a frame, after which the collider may be gone. The session is looked
    // up again below for the same reason.
    const Vec3 place = trigger.WorldBounds().Center();
    Note(fmt::format("visit {} at {:.1f}, {:.1f}, {:.1f}", trigger.Object().Name(), place.x, place.y, place.z));
    if (_random.Chance(0.7f)) LetGo();
    if (GameManager::Instance()) _game.Place(place);
    _game.Wait(_random.Range(0.1f, 2.0f));
}

void RandomPlayer::FollowPilot() {
    // Kept outside the try block, so that a game that is stuck gets reported and is not taken for
    // a pilot that lost its way.
    GetBackToPlay();
    if (!GameManager::Instance()) return;
    Note("pilot");
    const Ref<Test::PlayerController> player = GameManager::Instance()->Player();
    // From this time on CheckFrame throws the DriverError that is caught below. It has to be reset
    // afterwards, or later frames would go on throwing with no one to catch it.
    _pilotLeavesAt = _secondsPlayed + _random.Range(3.0f, 40.0f);
    try {
        Pilot::For(_game)->Play();
    } catch (const DriverError&) {
        // Its turn is over, or it has lost the way: from where the player was left, that is no fault of the game's.
    }
    _pilotLeavesAt.reset();
    if (player) Pilot::ReleaseControls();
}

void RandomPlayer::LoseFocus() {
    Note("lose the focus");
    Input::PushFocusLost();
    // Forgotten without sending releases: the game must drop held input by itself when the focus
    // goes. If it does not, Hindrance later names the control that still acts.
    _fingers = {};
    _keysDown.clear();
    _game.Frame();
}

void RandomPlayer::Minimise() {
    Note("minimise");
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    LoseFocus();
}

void RandomPlayer::Resize() {
    const auto [width, height] = _random.Pick(kWindowSizes);
    Note(fmt::format("resize to {}x{}", width, height));
    // On its way the window may be of any shape at all.
    const int sliver = _random.Range(0, 3);
    const int length = _random.Range(0, 2000);
    _random.Chance(0.5f) ? Screen::SetSize(sliver, length) : Screen::SetSize(length, sliver);
    _game.Frame();
    if (_random.Chance(0.05f)) Draw();
    Screen::SetSize(width, height);
    _game.Frame();
}

void RandomPlayer::Draw() {
    // The large sizes take long and show nothing new.
    if (Screen::Width() * Screen::Height() > kMostPixelsDrawn) return;
    Note("draw");
    Engine::Current().BackEnd<GraphicsDevice>()->DrawFrame();
}

void RandomPlayer::Relaunch() {
    Note("quit and launch again");
    // The relaunched game has seen no presses, so releases sent to it would have no match.
    _fingers = {};
    _keysDown.clear();
    _game.Restart();
}

void RandomPlayer::UpsetAdverts() {
    using Outcome = ScriptedAdNetwork::Outcome;
    ScriptedAdNetwork* adverts = ScriptedAdNetwork::InUse();
    if (!adverts) return;
    const auto format = static_cast<AdFormat>(_random.Range(0, kAdFormatCount));
    const auto outcome = _random.Pick(std::array{Outcome::Watched, Outcome::Watched, Outcome::Abandoned,
                                                 Outcome::FailsToDisplay, Outcome::StaysOpen});
    const bool loadFails = _random.Chance(0.25f);
    Note(fmt::format("{} adverts: outcome {}, loads {}", ToString(format), static_cast<int>(outcome),
                     loadFails ? "fail" : "succeed"));
    // Load and Show read the script when they answer, in a later frame than the call, so this also
    // changes the fate of adverts already asked for.
    adverts->ScriptOf(format) = {loadFails, outcome, _random.Value()};
    if (adverts->RecordOf(format).isShowing) adverts->Report(AdEvent::Clicked, format);
    if (_random.Chance(0.5f)) CloseScriptedAdverts();
}
