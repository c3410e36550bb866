#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Takes a door away, with a sound from the audio source on its own object.
class DoorTrigger final : public Component {
public:
    struct Settings {
        Ref<SceneObject> door;
        AudioClip audioOpenDoor;
    } settings;

    void OpenDoor();
};
