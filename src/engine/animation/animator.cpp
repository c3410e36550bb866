/*
 * Plays an AnimationSet on a figure's bones. Each frame the system calls Advance on the enabled
 * animators, which moves the fade and the phase forward, raises the events passed on the way and
 * writes the blended pose. CrossFade, Play and the end of a clip with a next state lead to Enter,
 * which picks the clip and notes the pose to blend from. Event listeners may change the state or
 * destroy the animator, so the steps after an event check for that.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/graphics/camera.h"

/// Advances the enabled animators once a frame.
class AnimatorSystem final : public FrameSystem {
public:
    void Add(Animator& animator) { _animators.push_back(&animator); }
    /// Only clears the place: an event's listener may switch animators off in the middle of the pass.
    void Remove(Animator& animator) { std::ranges::replace(_animators, &animator, nullptr); }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animators) return;
        // Goes by index and reads the size anew, because an animator enabled during the pass grows
        // the vector. Empty places are removed only afterwards, so that none is skipped.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            if (Animator* animator = _animators[i]) RunGuarded([animator] { animator->Advance(); });
        }
        std::erase(_animators, nullptr);
    }

private:
    std::vector<Animator*> _animators;
};

void Animator::OnCreate() {
    if (!settings.set || settings.set->states.empty()) return;
    for (const std::string& name : settings.set->bones) {
        // A missing bone still takes its place, because _bones and _pose are matched by index.
        Bone& bone = _bones.emplace_back();
        SceneObject* object = Object().FindDescendant(name);
        if (!object) continue;
        bone.object = object;
        bone.rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
    }
    _pose.resize(_bones.size());
    // A state chosen before creation is kept; only the default start uses startPhase.
    if (!_state) {
        Enter(settings.set->states.front(), 0);
        _phase = Repeat(settings.startPhase, 1);
    }
    // Enter sets at least the shortest fade, but a new figure has no shown pose to blend from.
    _fadeSeconds = 0;
    ApplyPose();
}

void Animator::OnEnable() { RunState<AnimatorSystem>().Add(*this); }

void Animator::OnDisable() { RunState<AnimatorSystem>().Remove(*this); }

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    const AnimationState* found = FindState(state);
    if (!found) {
        Log::Warning("The animator of '{}' has no state '{}'.", Object().Name(), state);
        return;
    }
    // Leaving a 2 second clip with a duration of 0.25 fades for 0.5 seconds, unless the set's
    // shortest fade is longer.
    Enter(*found, _clip ? normalizedDuration * _clip->seconds : 0);
}

void Animator::SetInteger(std::string_view parameter, int value) {
    for (auto& [name, stored] : _integers) {
        if (name != parameter) continue;
        stored = value;
        return;
    }
    _integers.emplace_back(parameter, value);
}

int Animator::Integer(std::string_view parameter) const {
    for (const auto& [name, value] : _integers) {
        if (name == parameter) return value;
    }
    return 0;
}

std::string_view Animator::CurrentState() const { return _state ? std::string_view(_state->name) : ""; }

const AnimationState* Animator::FindState(std::string_view name) const {
    if (!settings.set) return nullptr;
    const auto found = std::ranges::find(settings.set->states, name, &AnimationState::name);
    return found == settings.set->states.end() ? nullptr : &*found;
}

void Animator::Enter(const AnimationState& state, float fadeSeconds) {
    const int lastVariant = static_cast<int>(state.clips.size()) - 1;
    _state = &state;
    // The parameter is clamped to the clips there are: with three, 7 picks the last and -1 the
    // first. A state without clips leaves none, and the animator then moves no bones.
    _clip = lastVariant < 0 ? nullptr : &state.clips[std::clamp(Integer(state.variantParameter), 0, lastVariant)];
    ++_entries;
    _phase = 0;
    _fadeSeconds = std::max(fadeSeconds, settings.set->shortestFadeSeconds);
    _fadeElapsed = 0;
    // Taken from the bones themselves, so a change in the middle of a fade goes on from the blend
    // then shown.
    for (Bone& bone : _bones) {
        if (const SceneObject* object = bone.object.Get()) {
            bone.fadeStart = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
        }
    }
}

void Animator::Advance() {
    if (!_clip) return;
    const bool seen = settings.culling == AnimatorCulling::None || IsSeen();
    if (!seen && settings.culling == AnimatorCulling::Stop) return;

    const float seconds = settings.realTime ? Time::UnscaledDelta() : Time::Delta();
    // A fade ignores the speed: a figure that stands still on a ladder must still take up its climbing pose.
    _fadeElapsed += seconds;
    PlayFor(seconds * std::max(settings.speed, 0.0f));
    if (seen && !IsDestroyed()) ApplyPose();
}

bool Animator::IsSeen() const {
    const Camera* camera = Camera::Main();
    return !camera || camera->View().Sees(Object().Position(), settings.reach * Object().WorldScale().y);
}

void Animator::PlayFor(float seconds) {
    const AnimationClip& clip = *_clip;
    const float from = _phase;
    // No time moves no clip, not even one of no length, which would otherwise be left at a phase that is no number.
    const float to = seconds > 0 ? from + seconds / clip.seconds : from;
    // Set before the events are raised, so that a listener reads the new phase and the start of a
    // state it enters is not overwritten.
    _phase = clip.loops ? Repeat(to, 1) : std::min(to, 1.0f);

    const unsigned entries = _entries;
    for (const AnimationEvent& event : clip.events) {
        // A looping step from 0.9 to 1.1 covers an event at 0.05, due at 1.05. The start counts
        // and the end does not, so an event on the border of two steps is raised once.
        const float due = clip.loops && event.phase < from ? event.phase + 1 : event.phase;
        if (due >= from && due < to) eventRaised.Raise(event.name);
        if (_entries != entries || IsDestroyed()) return;
    }
    if (!clip.loops && to >= 1 && !_state->next.empty()) Play(_state->next);
}

void Animator::ApplyPose() {
    if (!_clip) return;
    // Bones that the clip does not touch return to rest instead of keeping the last frame's
    // offsets.
    std::ranges::fill(_pose, BonePose{});
    if (_clip->sample) _clip->sample(_pose, _phase);

    // Also keeps smoothstep from being given equal edges when the fade has no length.
    const bool fading = _fadeElapsed < _fadeSeconds;
    const float weight = fading ? glm::smoothstep(0.0f, _fadeSeconds, _fadeElapsed) : 1;
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const Bone& bone = _bones[i];
        SceneObject* object = bone.object.Get();
        if (!object) continue;
        Placement shown{bone.rest.position + _pose[i].move, bone.rest.rotation * Euler(_pose[i].turn),
                        bone.rest.scale * _pose[i].scale};
        if (fading) {
            shown = {Lerp(bone.fadeStart.position, shown.position, weight),
                     Slerp(bone.fadeStart.rotation, shown.rotation, weight),
                     Lerp(bone.fadeStart.scale, shown.scale, weight)};
        }
        object->SetLocalPosition(shown.position).SetLocalRotation(shown.rotation).SetLocalScale(shown.scale);
    }
}
