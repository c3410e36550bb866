#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animation_set.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// What an animator leaves out while the camera cannot see it.
enum class AnimatorCulling {
    None,
    SkipPose,  ///< Time and events go on; the bones stay.
    Stop,
};

/// Moves the named rigid bones below its object through the states of an AnimationSet. Disabled, it holds its pose
/// and its place; a change of state made meanwhile shows once it runs again.
class Animator final : public Component {
public:
    struct Settings {
        std::shared_ptr<const AnimationSet> set;
        AnimatorCulling culling = AnimatorCulling::None;
        float reach = 3;        ///< Metres from the object within which its figure may be seen.
        bool realTime = false;  ///< Keeps moving while the game is paused.
        float speed = 1;
        float startPhase = 0;  ///< Keeps a crowd out of step.
    } settings;

    /// The events of the clip that is playing, by name.
    Signal<std::string_view> eventRaised;

    /// Starts that state from its beginning, even if it is the current one, blending from the pose now shown. The
    /// duration is a share of the length of the clip being left. An unknown name logs a warning.
    void CrossFade(std::string_view state, float normalizedDuration);
    void Play(std::string_view state) { CrossFade(state, 0); }
    /// Every state has a trigger of its own name, which leads to it from anywhere.
    void SetTrigger(std::string_view trigger) { Play(trigger); }

    void SetInteger(std::string_view parameter, int value);
    /// 0 until it is set.
    int Integer(std::string_view parameter) const;

    float Speed() const { return settings.speed; }
    void SetSpeed(float speed) { settings.speed = speed; }
    AnimatorCulling Culling() const { return settings.culling; }
    void SetCulling(AnimatorCulling culling) { settings.culling = culling; }

    /// Empty without a set.
    std::string_view CurrentState() const;
    /// How far the current clip has played, in 0..1.
    float Phase() const { return _phase; }

private:
    friend class AnimatorSystem;

    struct Placement {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };
    struct Bone {
        Ref<SceneObject> object;
        Placement rest;
        Placement fadeStart;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const AnimationState* FindState(std::string_view name) const;
    void Enter(const AnimationState& state, float fadeSeconds);
    void Advance();
    bool IsSeen() const;
    void PlayFor(float seconds);
    void ApplyPose();

    std::vector<Bone> _bones;
    std::vector<BonePose> _pose;
    std::vector<std::pair<std::string, int>> _integers;
    const AnimationState* _state = nullptr;
    const AnimationClip* _clip = nullptr;
    unsigned _entries = 0;  ///< Counts changes of state, so that one made by an event's listener is noticed.
    float _phase = 0;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
};
