/*
 * Plays one clip at a time on a reusable player; a one-shot starts a routine that waits for
 * silence and then runs the finish action.
 */
#include "data/audio/audio_item.h"

AudioSource& AudioItem::Source() {
    if (!_source) _source = Object().GetOrAdd<AudioSource>();
    return *_source;
}

void AudioItem::PlaySoundOnce(const AudioClip& clip) {
    if (!clip) return;
    _oneShot.Stop();
    Source().settings.clip = clip;
    Source().settings.loop = false;
    Play();
    _oneShot = StartRoutine(FinishAfterSound());
}

Routine AudioItem::FinishAfterSound() {
    co_await Until([this] { return !IsPlaying(); });
    ForceFinish();
}

void AudioItem::PlaySoundLoop(const AudioClip& clip) {
    Source().settings.clip = clip;
    Source().settings.loop = true;
    Play();
}

void AudioItem::Play() {
    Object().SetActive(true);
    Source().Play();
}

void AudioItem::ForceFinish() {
    // The field is emptied before the call, so an action that sets a new one keeps it.
    if (const auto action = std::exchange(_finished, nullptr)) action();
}

void AudioItem::PrepareForReuse() {
    // The old wait would otherwise take the stop for the clip's end.
    _oneShot.Stop();
    StopSound();
    SetPitch(1);
    _finished = nullptr;
}

void AudioItem::Recyle() {
    if (const auto& recycler = RunState<Recycler>(); recycler.owner) recycler.recycle(*this);
}
