#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

enum class LoopType { Restart, Yoyo, Incremental };
enum class TweenClock { Game, Real, FixedStep };
inline constexpr int kLoopForever = -1;

struct TweenState;

/// A running animation. It plays by itself from the next tween pass on, and dies with its target. An empty or dead
/// handle is safe to use.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// OutQuad unless set; Linear for a sequence.
    Tween& SetEase(Ease ease);
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetClock(TweenClock clock);
    /// Plays on while the game is paused.
    Tween& InRealTime() { return SetClock(TweenClock::Real); }
    /// A name for Tweens::Kill.
    Tween& SetId(std::string_view id);
    /// Also dies with `owner`: needed when a callback uses a component that its target may outlive.
    Tween& BindTo(const Referable& owner);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    /// Neither finished nor killed.
    bool IsActive() const;
    void Pause();
    void Play();
    /// Stops where it is, without OnComplete.
    void Kill();
    /// Jumps to the end and calls OnComplete; an endless tween is only killed.
    void Complete();

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> _state;

private:
    template <class Field, class Value>
    Tween& Set(Field TweenState::*field, Value&& value);
};

/// Tweens, pauses and calls on one timeline. What is added follows the sequence's clock.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Together with the last one appended.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

/// Each tween starts from the value that its target has when it begins, after any delay.
namespace Tweens {

/// The general form: `begin` runs once, then `apply` receives the eased progress.
Tween Animate(const Referable& target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

Tween Value(const Referable& target, float from, float to, float seconds, std::function<void(float)> set);

/// Any float, vector or colour behind a getter and a setter.
template <class T, class Get, class Set>
Tween To(const Referable& target, Get get, Set set, T to, float seconds) {
    auto from = std::make_shared<T>();
    return Animate(
        target, seconds, [from, get] { *from = get(); },
        [from, set, to](float progress) {
            if constexpr (std::is_same_v<T, Color>) {
                set(Mix(*from, to, progress));
            } else {
                set(*from + (to - *from) * progress);
            }
        });
}

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
/// Moves along one local axis (0 x, 1 y, 2 z) and leaves the others free.
Tween LocalMoveAxis(SceneObject& object, int axis, float to, float seconds);
/// To those Euler angles, each by the shorter way.
Tween Rotate(SceneObject& object, Vec3 toDegrees, float seconds);
Tween LocalRotate(SceneObject& object, Vec3 toDegrees, float seconds);
/// By that many degrees about its own axes, also beyond a full turn.
Tween LocalRotateBy(SceneObject& object, Vec3 degrees, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
inline Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
/// Springs out by `amount` and settles back on the scale it had.
Tween PunchScale(SceneObject& object, Vec3 amount, float seconds, int swings = 3);
/// To a world position in that many arcs.
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);

Sequence MakeSequence(const Referable& target);

void Kill(const Referable& target);
void Kill(std::string_view id);
/// Completes every tween of the target.
void Complete(const Referable& target);
bool IsTweening(const Referable& target);

}  // namespace Tweens
