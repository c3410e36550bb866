#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>

#include "playtest/game_driver.h"

/// Tries to break the game. It does at random all that a player or their machine can do, and every so often lets go
/// and checks that the game can still be played. The same seed gives the same moves.
class RandomPlayer {
public:
    /// What the game runs against. The seed's lowest bits choose, in this order: the example server, a scripted
    /// advert network that fails at random, a save rich enough for the shops, and a sound device.
    static GameDriver::Options OptionsFor(std::uint64_t seed);

    /// Errors that contain `expectedError` are no faults.
    RandomPlayer(GameDriver& game, std::uint64_t seed, std::optional<std::string> expectedError = {})
        : _game(game), _random(seed), _expectedError(std::move(expectedError)) {}

    /// Plays for that long in one map, going back to it whenever it finds itself elsewhere for long. Throws, with the
    /// last moves, at a logged error or at a state that a player could not get out of for free.
    void Play(std::string_view map, double seconds);

    /// Of all frames that it has run.
    double SecondsPlayed() const { return _secondsPlayed; }
    /// How often each button that it has come across was tapped, by name.
    const std::map<std::string, int>& Taps() const { return _taps; }

private:
    static constexpr int kFingers = 4;

    void MakeMove();
    void Note(std::string move);
    Vec2 AnyPoint();
    std::optional<Pressable> AnyButton();

    // The moves.

    void TapButton();
    void MashButtons();
    void HoldButton();
    void TapPoint();
    void UseFinger();
    void UseMouse();
    void UseKey();
    void RunAhead();
    void Idle();
    void VisitTrigger();
    void FollowPilot();
    void LoseFocus();
    void Minimise();
    void Resize();
    void Draw();
    void Relaunch();
    void UpsetAdverts();

    // The checks.

    void LetGo();
    void CloseScriptedAdverts();
    /// Takes only the ways out that cost nothing.
    void GetBackToPlay();
    /// Nothing when the game is ready for play.
    std::optional<std::string> Hindrance() const;
    void CheckFrame() const;
    void EnterMap();
    std::string Describe() const;

    GameDriver& _game;
    RandomGenerator _random;
    std::optional<std::string> _expectedError;
    std::string _map;
    double _secondsPlayed = 0;
    std::optional<double> _pilotLeavesAt;
    std::array<std::optional<Vec2>, kFingers> _fingers;
    std::set<std::string_view> _keysDown;
    std::deque<std::string> _lastMoves;
    std::map<std::string, int> _taps;
    std::string _error;
    LogTap _errorTap{[this](LogLevel level, std::string_view text) {
        if (level != LogLevel::Error || !_error.empty()) return;
        if (!_expectedError || text.find(*_expectedError) == text.npos) _error = text;
    }};
};
