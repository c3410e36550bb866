#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

/// What a Tween handle points at: one timeline, which is a sequence when it has steps.
struct TweenState {
    struct Step {
        double start = 0;
        std::shared_ptr<TweenState> tween;
        bool passed = false;
    };

    Ref<const Referable> target;
    std::optional<Ref<const Referable>> owner;
    std::string id;
    double duration = 0;  ///< Of one loop.
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenClock clock = TweenClock::Game;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> customEase;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::vector<Step> steps;
    double lastAppendedAt = 0;

    double elapsed = 0;
    bool paused = false;
    bool killed = false;
    bool inSequence = false;
    bool completing = false;  ///< Jumping to the end, on the way to being finished.

    bool IsLive() const { return !killed && target && (!owner || *owner); }
    /// Delay and all loops; infinite for an endless tween.
    double Length() const;
    /// Shows the state at that time since the tween was made. True once that is its end.
    bool Seek(double time);
    /// Ends the tween as having run its course.
    void Finish();

private:
    void Show(std::int64_t loop, double fraction);
    void MoveThroughSteps(double time);

    std::int64_t _loop = 0;
    double _cursor = 0;
    bool _started = false;
};
