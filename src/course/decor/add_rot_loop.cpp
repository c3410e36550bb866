/*
 * Starts an endless yoyo rotation after a wait, and resets to the built rotation on each enable so
 * that a stopped swing leaves no offset.
 */
#include "course/decor/add_rot_loop.h"

#include "course/decor/relative_motion.h"

void AddRotLoop::OnEnable() {
    Object().SetLocalRotation(_rot);
    StartRoutine(IETween());
}

void AddRotLoop::OnDisable() {
    StopAllRoutines();
    _tween.Kill();
}

Routine AddRotLoop::IETween() {
    co_await Seconds{settings.timeWait};
    _tween = Tweens::LocalRotateBy(Object(), -settings.addRotation, settings.duration);
    _tween.SetEase(kFlashEase).SetLoops(kLoopForever, LoopType::Yoyo);
}
