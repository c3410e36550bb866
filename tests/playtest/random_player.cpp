// The random player's rounds, and what it expects of the game.
#include "playtest/random_player.h"

#include <fmt/ranges.h>

#include "data/saves/pref.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "flow/session/game_manager.h"
#include "platform/openal_output.h"
#include "player/body/model_manager.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"
#include "playtest/scripted_ad_network.h"

namespace {

constexpr float kShortestRoundSeconds = 3;
constexpr float kLongestRoundSeconds = 30;
/// Long enough for a start-up without a server, or a long fall, a death and their popups.
constexpr double kPatienceSeconds = 40;
constexpr double kGlanceSeconds = 0.2;
constexpr std::size_t kMovesRemembered = 25;
constexpr float kFarOutside = 5000;
constexpr std::array kFullScreenFormats{AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded};

// Tested against the seed itself, so its four lowest bits pick the setup. Seed 5 is 4 + 1: a rich
// save against the example server, with neither scripted adverts nor sound.
enum SeedBit { kExampleServer = 1, kScriptedAdverts = 2, kRich = 4, kSound = 8 };

void MakeRich() {
    Pref::SetJumpHeightMultAddCurrent(1e6f);
    Pref::AddGameCoin(1e6f);
    Pref::AddGameDiamond(500);
    Pref::AddEvoCupCount(500);
    Pref::AddBoosterJetpackFreeUses(3);
    Pref::AddBoosterShieldFreeUses(3);
    Pref::AddBoosterEvoJumpPowerDoubleFreeUses(3);
}

bool IsFreeWayOut(const Pressable& button) { return button.name.ends_with("/Close"); }

}  // namespace

GameDriver::Options RandomPlayer::OptionsFor(std::uint64_t seed) {
    // The frame rate comes from the seed's remainder by five. Five and sixteen share no factor, so
    // eighty seeds in a row pair every setup with every entry here. Seed 8 has sound and runs at
    // 144 frames a second, as 8 % 5 is 3.
    constexpr std::array kFramesPerSecond{60, 30, 60, 144, 15};
    // The seed is captured by value because the options carry this function out of the call, to be
    // run later.
    const auto prepare = [seed] {
        if (seed & kScriptedAdverts) Engine::Current().Provide<AdNetwork>(std::make_shared<ScriptedAdNetwork>());
        if (seed & kRich) MakeRich();
        if (seed & kSound) Engine::Current().Provide<AudioOutput>(OpenAlOutput::OpenLoopback());
    };
    return {.server = seed & kExampleServer ? (Files::ProgramFolder() / "examples" / "server").string() : "",
            .seed = seed,
            .frameSeconds = 1.0 / kFramesPerSecond[seed % kFramesPerSecond.size()],
            .terminalLevel = LogLevel::Error,
            .prepare = prepare};
}

// Time here is the sum of frame lengths, and it grows only in the hook set below, so a loop that
// waits on _secondsPlayed ends only if its body runs frames. CheckFrame runs in the same hook, so
// a fault surfaces as an exception out of whichever move ran the frame.
void RandomPlayer::Play(std::string_view map, double seconds) {
    _map = map;
    _game.afterFrame = [this] {
        _secondsPlayed += _game.FrameSeconds();
        CheckFrame();
    };
    try {
        for (const double end = _secondsPlayed + seconds; _secondsPlayed < end;) {
            GetBackToPlay();
            if (_game.SceneName() != _map) EnterMap();
            // The end of the whole cuts a round short: with 10 seconds left, a round of 24 stops
            // after about 10, once the move under way is finished.
            const double roundEnd = _secondsPlayed + _random.Range(kShortestRoundSeconds, kLongestRoundSeconds);
            while (_secondsPlayed < std::min(roundEnd, end)) MakeMove();
        }
        // The last round has no successor to check what it left behind, so that is done here.
        GetBackToPlay();
    } catch (const std::exception& fault) {
        // The hook holds this and the driver is only borrowed, so it is taken off on both ways
        // out. Otherwise a later frame could call into a player that is gone.
        _game.afterFrame = nullptr;
        throw DriverError(fmt::format("{}\n{}", fault.what(), Describe()));
    }
    _game.afterFrame = nullptr;
}

void RandomPlayer::EnterMap() {
    Note("open " + _map);
    if (auto* adverts = ScriptedAdNetwork::InUse()) {
        for (const AdFormat format : kFullScreenFormats) adverts->ScriptOf(format) = {};
    }
    // A locked map needs a rewarded advert, and the next try at loading one may be a minute away.
    if (!Pref::IsMapModeUnlocked(*ParseSceneType(_map)) && ScriptedAdNetwork::InUse()) {
        ScriptedAdNetwork::InUse()->Load(AdFormat::Rewarded, {});
    }
    _game.Open(_map);
}

void RandomPlayer::Note(std::string move) {
    _lastMoves.push_back(fmt::format("{:.2f} s, {}: {}", _secondsPlayed, _game.SceneName(), move));
    if (_lastMoves.size() > kMovesRemembered) _lastMoves.pop_front();
}

std::string RandomPlayer::Describe() const {
    return fmt::format("{}\nafter:\n  {}", _game.State().Dump(), fmt::join(_lastMoves, "\n  "));
}

// Game faults leave as std::runtime_error, the end of a pilot's turn as DriverError. FollowPilot
// catches the latter alone, so a fault met while the pilot plays still reaches Play.
void RandomPlayer::CheckFrame() const {
    if (!_error.empty()) throw std::runtime_error("logged error: " + _error);
    const GameManager* session = GameManager::Instance();
    // Written so that a position that is not a number fails too.
    if (session && !(glm::length(session->Player()->Object().Position()) < kFarOutside)) {
        throw std::runtime_error("the player has left the world");
    }
    if (_pilotLeavesAt && _secondsPlayed > *_pilotLeavesAt) throw DriverError("the pilot's turn is over");
}

void RandomPlayer::LetGo() {
    for (int finger = 0; finger < kFingers; ++finger) {
        if (const auto point = std::exchange(_fingers[finger], std::nullopt)) Input::PushFingerUp(finger, *point);
    }
    for (const std::string_view key : std::exchange(_keysDown, {})) Input::PushKey(key, false);
    // The releases need a frame to act before Hindrance looks at the controls.
    _game.Frame();
}

void RandomPlayer::CloseScriptedAdverts() {
    ScriptedAdNetwork* adverts = ScriptedAdNetwork::InUse();
    for (const AdFormat format : kFullScreenFormats) {
        if (adverts && adverts->IsOpen(format)) adverts->Close(format, _random.Chance(0.5f));
    }
}

void RandomPlayer::GetBackToPlay() {
    Note("let go");
    LetGo();
    // The wait is the loop's step, so the first look comes at once and continue waits as well. The
    // deadline is tested after the look, so a game that recovers at the last moment still passes.
    for (const double deadline = _secondsPlayed + kPatienceSeconds;; _game.Wait(kGlanceSeconds)) {
        CloseScriptedAdverts();
        const std::optional<std::string> hindrance = Hindrance();
        if (!hindrance) return;
        if (_secondsPlayed > deadline) throw DriverError("stuck: " + *hindrance);
        std::vector<Pressable> waysOut = _game.Buttons();
        std::erase_if(waysOut, std::not_fn(IsFreeWayOut));
        if (waysOut.empty()) continue;
        const std::string& name = _random.Pick(waysOut).name;
        Note("leave by " + name);
        _game.Tap(name);
    }
}

// Gives the first reason found, so the order matters. A control that is still held counts as a
// hindrance too, which is why GetBackToPlay lets go first; VisitTrigger, asking in mid-play, then
// simply stays away.
std::optional<std::string> RandomPlayer::Hindrance() const {
    if (Engine::Current().IsFrozen()) return "the game is frozen";
    const std::vector<Pressable> buttons = _game.Buttons();
    const auto has = [&](std::string_view name) { return std::ranges::count(buttons, name, &Pressable::name) > 0; };
    // Comes before the tests of clock, session and player, since the end screen can be left for
    // free even when they would fail.
    if (has("End/Close")) return std::nullopt;
    if (Time::Scale() != 1) return "the clock has stopped";

    const GameManager* session = GameManager::Instance();
    if (!session) return has("Home/Settings") ? std::nullopt : std::optional<std::string>("no menu is to be had");
    const Test::PlayerController& player = *session->Player();
    if (!session->IsPlaying()) return "the session is not playing";
    if (player.IsDie()) return "the player is dead";
    if (!player.Model() || !player.Model()->Object().IsActiveInHierarchy()) return "the player has no body";
    // In the jetpack state the button for rising goes by another name, and asking for Jump would
    // report a hindrance in a healthy flight.
    const std::string_view rise = player.IsIn<Test::OnJetPackState>() ? "Jetpack/Up" : "Jump";
    for (const std::string_view control : std::array<std::string_view, 4>{"Stick", "Look", rise, "Hud/Home"}) {
        if (!has(control)) return fmt::format("{} cannot be pressed", control);
    }
    if (!player.Controller().IsEnabled()) return "the player cannot move";
    if (!player.VirtualCamera().IsActive()) return "the camera does not follow";
    const Test::PlayerInputManager& input = player.PlayerInput();
    // After LetGo, a value other than zero means that the game missed a release.
    const std::pair<std::string_view, bool> held[] = {{"move", input.move != Vec2(0)},
                                                      {"look", input.look != Vec2(0)},
                                                      {"jetpack", input.jetpack != 0},
                                                      {"sprint", input.highSpeed}};
    for (const auto& [control, acts] : held) {
        if (acts) return fmt::format("the {} control acts though nothing is held", control);
    }
    return std::nullopt;
}
