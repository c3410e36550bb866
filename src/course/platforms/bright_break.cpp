#include "course/platforms/bright_break.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

void BrightBreak::Break() {
    // A second tip on top of the first would outlast its reset and leave the plank askew.
    if (std::exchange(_tipping, true)) return;
    CallLaterRealTime(settings.timeDelay, [this] {
        if (auto* audio = Object().Get<AudioSource>()) audio->Play();
    });
    Tweens::LocalRotateBy(Object(), settings.addRoation, settings.duration)
        .SetEase(settings.ease)
        .SetDelay(settings.timeDelay)
        .OnComplete([this] {
            Object().Require<Collider>().SetEnabled(false);
            CallLaterRealTime(settings.timeReturn, [this] { ResetState(); });
        });
}

void BrightBreak::ResetState() {
    Object().SetLocalRotation(_rotation);
    Object().Require<Collider>().SetEnabled(true);
    _tipping = false;
}
