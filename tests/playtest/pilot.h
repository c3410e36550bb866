#pragma once

#include <optional>
#include <span>

#include "content/courses/route.h"
#include "playtest/game_driver.h"

namespace Test {
class PlayerController;
}

/// Proves that a map can be finished: follows the route that its stages declare, by the input that a player has.
/// A mode that asks for more than running derives from it and is chosen in Pilot::For.
class Pilot {
public:
    struct Result {
        double seconds = 0;
        int deaths = 0;
    };

    /// The pilot for the map that is open. Throws outside a map.
    static std::unique_ptr<Pilot> For(GameDriver& game);

    explicit Pilot(GameDriver& game);
    virtual ~Pilot() = default;

    /// Plays on to the middle of that checkpoint's pad, or to the end screen. Throws, naming the stage, after five
    /// deaths in it or two minutes without progress.
    Result Play(std::optional<int> checkpoint = {});
    /// From the floor to the pad of the respawn checkpoint.
    void ClimbBack();
    static void ReleaseControls();

protected:
    /// From wherever the player is, usually that checkpoint's pad, to the next pad or the end screen.
    virtual void PlayStage(int stage);
    virtual bool IsFinished() const { return _game.HasButton("End/Close"); }

    /// The first point is walked to.
    void Follow(std::span<const RoutePoint> points);
    void WalkTo(Vec3 place);
    /// Runs towards that place, whatever its height, or stands still once there. True when there.
    bool Steer(Vec3 place);
    void PressJump();
    /// One frame, after which whatever has opened is declined. A death or the end screen unwinds to Play.
    void Frame();
    void NoteProgress() { _progressAt = _game.SecondsRun(); }

    static Test::PlayerController& Player();
    static Vec3 Position();
    static int CheckPointIndex();

    GameDriver& _game;
    Ref<CourseRoute> _route;

private:
    /// Thrown to give up the move that is under way.
    enum class Interruption { Died, Fell, Finished };

    void Cross(const RoutePoint& from, const RoutePoint& to);
    void Await(const Cue& cue, const RoutePoint& at);
    void AwaitReach(const RoutePoint& from, const RoutePoint& to);
    void TakeOff(const RoutePoint& to);
    void Arrive(const RoutePoint& from, const RoutePoint& to);
    void HoldAt(const RoutePoint& point);
    void TurnCamera();
    void DeclineOffers();
    void AwaitRespawn();
    void CheckPatience() const;
    [[noreturn]] void Fail(std::string_view why) const;

    int _stage = 0;
    float _cameraYaw = 0;
    double _progressAt = 0;
    double _lookedForOffersAt = 0;
};
