/*
 * Turns the distance updates of ObjectManager into a far or near state for one animator, and
 * touches the animator only when that state changes. It starts out as far, until an update says
 * otherwise.
 */
#include "course/visibility/animator_visibility.h"

#include "engine/animation/animator.h"

void AnimatorVisibility::OnEnable() {
    InitializeVisibility();
    ObjectManager::RegisterOrQueue(*this);
}

Vec3 AnimatorVisibility::Position() const { return (_anim ? _anim->Object() : Object()).Position(); }

void AnimatorVisibility::InitializeVisibility() {
    if (std::exchange(_isInitialized, true)) return;
    TryResolveAnimator();
    SetOptimizedState();
}

bool AnimatorVisibility::TryResolveAnimator() {
    if (_anim) return true;
    _anim = Object().GetInChildren<Animator>(settings.includeInactive ? Inactive::Include : Inactive::Skip);
    // A newly found animator has had no state applied, and a remembered one could make ApplyState
    // skip it.
    _isFarState.reset();
    return static_cast<bool>(_anim);
}

void AnimatorVisibility::OnVisibilityUpdate(float distanceSqr, bool inViewport, const VisibilityConfig& config) {
    if (!TryResolveAnimator()) return;
    const float reach = settings.useManagerDefault ? config.animatorCullDistance : settings.cullDistance;
    // Compares squares: with a reach of 20, 400 is still near and anything above it is far.
    ApplyState(!inViewport || distanceSqr > reach * reach);
}

void AnimatorVisibility::ApplyState(bool isFar) {
    if (!_anim || _isFarState == isFar) return;
    _isFarState = isFar;
    if (settings.cullMethod == CullMethod::CullMode) {
        _anim->SetEnabled(true);
        _anim->SetCulling(isFar ? AnimatorCulling::Stop : AnimatorCulling::SkipPose);
    } else {
        _anim->SetEnabled(!isFar);
    }
}
