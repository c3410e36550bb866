#pragma once

#include <optional>

#include "course/visibility/object_manager.h"

class Animator;

/// Rests the animator on or below its object while that is far away or off screen.
class AnimatorVisibility final : public IDistanceBasedVisibility {
public:
    enum class CullMethod { CullMode, Disable };

    struct Settings {
        bool includeInactive = true;
        bool useManagerDefault = true;  ///< Otherwise `cullDistance` counts.
        float cullDistance = 20;
        CullMethod cullMethod = CullMethod::Disable;
    } settings;

    Vec3 Position() const override;
    bool IsVisibilityInitialized() const override { return _isInitialized; }
    void InitializeVisibility() override;
    void SetOptimizedState() override { ApplyState(true); }
    void OnVisibilityUpdate(float distanceSqr, bool inViewport, const VisibilityConfig& config) override;

    bool TryResolveAnimator();
    void ApplyState(bool isFar);

private:
    void OnEnable() override;
    void OnDisable() override { ObjectManager::UnregisterOrQueue(*this); }

    Ref<Animator> _anim;
    std::optional<bool> _isFarState;  ///< As last applied.
    bool _isInitialized = false;
};
