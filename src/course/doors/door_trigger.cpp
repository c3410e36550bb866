/*
 * Cuts off whatever the source is playing before the opening sound; without a source the door
 * still vanishes.
 */
#include "course/doors/door_trigger.h"

#include "engine/audio/audio_source.h"

void DoorTrigger::OpenDoor() {
    if (auto* audio = Object().Get<AudioSource>()) {
        audio->Stop();
        audio->PlayOnce(settings.audioOpenDoor);
    }
    settings.door->SetActive(false);
}
