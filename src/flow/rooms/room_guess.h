#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "flow/rooms/guess_data.h"
#include "flow/triggers/player_trigger.h"

class AudioItem;
class WorldSprite;

/// A picture on the floor. Stepping on a wrong one costs a heart.
class ImageGuess final : public Component, public IPlayerTriggerEnter {
public:
    struct Settings {
        Ref<WorldSprite> image;
        Ref<SceneObject> red;    ///< Marks a trap.
        Ref<SceneObject> green;  ///< Marks the right answer.
    } settings;

    bool IsTrap() const { return _isTrap; }
    void SetIsTrap(bool isTrap);
    void OnPlayerEnter(Test::PlayerController& player) override;

private:
    bool _isTrap = false;
};

/// Plays its room's sound, again and again, while the player stands on it. Only one plays at a time.
class SoundTriggerBtn final : public Component, public IPlayerTriggerStay {
public:
    struct Settings {
        Ref<SceneObject> redLight;
        Ref<SceneObject> greenLight;  ///< Shown while it plays.
        AudioClip audioClipTrigger;
    } settings;

    /// The map's shared player while this button's sound is on it, else null.
    AudioItem* AudioTrigger() const { return _audioTrigger.Get(); }
    void OnPlayerStay(Test::PlayerController& player) override;

private:
    void OnCreate() override { PlayOn(nullptr); }
    void PlayOn(AudioItem* player);

    Ref<AudioItem> _audioTrigger;
};

/// One question: a sound, and three pictures of which one is its own.
class RoomGuess final : public Component {
public:
    struct Settings {
        std::vector<Ref<ImageGuess>> listImageGuess;
        Ref<SoundTriggerBtn> soundTriggerBtn;
    } settings;

    /// Shuffles the room's ids, and lays the pictures out in that order.
    void SetupRoomGuess(RoomGuessData& data, const ImageGuessSO& pictures);
};
