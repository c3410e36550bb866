#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Flies straight or after a target, and hurts the first thing in its way that can be hurt.
class Bullet final : public Component {
public:
    static constexpr float kAimHeight = 2;  ///< Above a homing bullet's target.
    /// Of a straight one, after which a pooled bullet goes back to its pool; a homing one chases as long as its target
    /// is there.
    static constexpr float kLifetimeSeconds = 10;

    struct Settings {
        float speed = 0;
        float damage = 0;
        AudioClip bulletSound;
        Template bulletHitFx;
    } settings;

    void SetupTarget(Vec3 startPos, SceneObject& target);
    void SetupTarget(Vec3 startPos, Vec3 endPos);
    void OnHitTaget();

private:
    void OnEnable() override { _age = 0; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Expire();

    Ref<SceneObject> _target;
    bool _isTargeting = false;
    bool _spent = false;
    float _age = 0;
};
