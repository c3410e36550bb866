/*
 * Owns the running tweens and moves them on as the frame phases come in; the handles that callers
 * hold only point weakly at the shared states. A setter locks its handle and writes one field,
 * which later passes read. Adding a tween to a sequence marks its state inSequence: the player
 * then passes it over and the sequence's own Seek drives it. Dead and adopted tweens leave the
 * player's list only in the End phase, so a callback may start or kill tweens while the list is
 * being walked.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace {

constexpr std::size_t kUsualSteps = 4;

void CompleteNow(TweenState& tween) {
    // A callback of the jump to the end may ask for it again, which would otherwise recurse without end.
    if (!tween.IsLive() || tween.completing) return;
    if (std::isinf(tween.Length())) {
        tween.killed = true;
        return;
    }
    tween.completing = true;
    tween.Seek(tween.Length());
    tween.Finish();
}

class TweenPlayer final : public FrameSystem {
public:
    std::shared_ptr<TweenState> Add(const Referable& target) {
        auto tween = std::make_shared<TweenState>();
        tween->target = target;
        return _tweens.emplace_back(std::move(tween));
    }

    /// Tweens that `visit` starts are left out.
    template <class Visit>
    void ForEachPlaying(Visit visit) {
        // The count is taken once and the list is read by index, because `visit` may add tweens
        // and so reallocate the vector. The reference stays good, since each state sits on the
        // heap behind its shared pointer.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            TweenState& tween = *_tweens[i];
            if (tween.IsLive() && !tween.inSequence) visit(tween);
        }
    }

private:
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::StepTweens) {
            Advance(TweenClock::FixedStep, Time::kFixedStep);
        } else if (phase == FramePhase::Tweens) {
            Advance(TweenClock::Game, Time::Delta());
            Advance(TweenClock::Real, Time::UnscaledDelta());
        } else if (phase == FramePhase::End) {
            // A step lives on through the shared pointer that its sequence holds.
            std::erase_if(_tweens, [](const auto& tween) { return !tween->IsLive() || tween->inSequence; });
        }
    }

    void Advance(TweenClock clock, float seconds) {
        if (seconds <= 0) return;
        ForEachPlaying([=](TweenState& tween) {
            if (tween.clock != clock || tween.paused) return;
            try {
                tween.elapsed += seconds;
                if (tween.Seek(tween.elapsed)) tween.Finish();
            } catch (const std::exception& error) {
                // A tween whose callback throws is killed, so it does not throw again every frame,
                // and the tweens after it still advance.
                tween.killed = true;
                Log::Write(LogLevel::Error, error.what());
            }
        });
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace

template <class Field, class Value>
Tween& Tween::Set(Field TweenState::*field, Value&& value) {
    if (const auto state = _state.lock()) (*state).*field = std::forward<Value>(value);
    return *this;
}

Tween& Tween::SetEase(Ease ease) { return Set(&TweenState::ease, ease); }
Tween& Tween::SetEase(std::function<float(float)> curve) { return Set(&TweenState::customEase, std::move(curve)); }
Tween& Tween::SetDelay(float seconds) { return Set(&TweenState::delay, std::max(seconds, 0.0f)); }
Tween& Tween::SetLoops(int count, LoopType type) {
    // A negative count is endless if the duration is above zero; 0 plays once, like 1.
    return Set(&TweenState::loops, count).Set(&TweenState::loopType, type);
}
Tween& Tween::SetClock(TweenClock clock) { return Set(&TweenState::clock, clock); }
Tween& Tween::SetId(std::string_view id) { return Set(&TweenState::id, id); }
Tween& Tween::BindTo(const Referable& owner) { return Set(&TweenState::owner, Ref<const Referable>(owner)); }
Tween& Tween::OnStart(std::function<void()> callback) { return Set(&TweenState::onStart, std::move(callback)); }
Tween& Tween::OnUpdate(std::function<void()> callback) { return Set(&TweenState::onUpdate, std::move(callback)); }
Tween& Tween::OnComplete(std::function<void()> callback) { return Set(&TweenState::onComplete, std::move(callback)); }
void Tween::Pause() { Set(&TweenState::paused, true); }
void Tween::Play() { Set(&TweenState::paused, false); }
void Tween::Kill() { Set(&TweenState::killed, true); }

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsLive();
}

void Tween::Complete() {
    if (const auto state = _state.lock()) CompleteNow(*state);
}

// Append moves the point that Join uses. Appending 1 s and then 0.5 s starts them at 0 and 1;
// joining 2 s also starts at 1 and stretches the duration from 1.5 to 3, where the next Append
// begins.
Sequence& Sequence::Append(const Tween& tween) {
    if (const auto state = _state.lock()) state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto state = _state.lock();
    return state ? Insert(static_cast<float>(state->lastAppendedAt), tween) : *this;
}

// The step's length is read here, so its delay and loops must be set before it is added. From then
// on its own clock and pause flag have no effect, as only Advance reads them.
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    const auto state = _state.lock();
    const auto step = tween._state.lock();
    if (!state || !step) return *this;
    step->inSequence = true;
    // An endless step would leave no room for what follows it.
    step->loops = std::max(step->loops, 1);
    state->steps.reserve(kUsualSteps);
    state->steps.push_back({atSeconds, step});
    state->duration = std::max(state->duration, atSeconds + step->Length());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto state = _state.lock()) {
        // A Join after the interval starts together with it, not behind it.
        state->lastAppendedAt = state->duration;
        state->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The target is dereferenced below, so it has to be alive. The callback rides on a tween of
    // zero length, which is at its end as soon as the timeline reaches it.
    if (!IsActive()) return *this;
    return Append(Tweens::Animate(*_state.lock()->target, 0, {}, {}).OnComplete(std::move(callback)));
}

Tween Tweens::Animate(const Referable& target, float seconds, std::function<void()> begin,
                      std::function<void(float)> apply) {
    const auto tween = RunState<TweenPlayer>().Add(target);
    tween->duration = std::max(0.0f, seconds);
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    return Tween(tween);
}

Sequence Tweens::MakeSequence(const Referable& target) {
    Sequence sequence(RunState<TweenPlayer>().Add(target));
    // Easing bends the time that the steps receive, so the default OutQuad would rush the early
    // steps and drag the late ones.
    sequence.SetEase(Ease::Linear);
    return sequence;
}

void Tweens::Kill(const Referable& target) {
    // Only live tweens are visited, so writing false here cannot revive a killed one.
    RunState<TweenPlayer>().ForEachPlaying([&](TweenState& tween) { tween.killed = tween.target == &target; });
}

void Tweens::Kill(std::string_view id) {
    // Tweens without a name have an empty id, which an empty argument would otherwise match.
    RunState<TweenPlayer>().ForEachPlaying([&](TweenState& tween) { tween.killed = !id.empty() && tween.id == id; });
}

void Tweens::Complete(const Referable& target) {
    RunState<TweenPlayer>().ForEachPlaying([&](TweenState& tween) {
        if (tween.target == &target) CompleteNow(tween);
    });
}

bool Tweens::IsTweening(const Referable& target) {
    bool found = false;
    RunState<TweenPlayer>().ForEachPlaying([&](TweenState& tween) { found = found || tween.target == &target; });
    return found;
}
