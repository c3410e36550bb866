/*
 * Lays out a guess room and runs its sound button. SetupRoomGuess marks the traps and gives the
 * button the answer's clip, which the button plays on the one player that MapGuess shares out.
 */
#include "flow/rooms/room_guess.h"

#include "data/audio/audio_item.h"
#include "engine/graphics/paint/world_sprite.h"
#include "flow/rooms/map_guess.h"
#include "framework/helpers/helper.h"
#include "player/player_controller.h"

using PimEx::Helper::SetAcive;

void ImageGuess::SetIsTrap(bool isTrap) {
    _isTrap = isTrap;
    SetAcive(settings.red, isTrap);
    SetAcive(settings.green, !isTrap);
}

void ImageGuess::OnPlayerEnter(Test::PlayerController& player) {
    Log::Info("Player entered a {} image guess.", _isTrap ? "trap" : "safe");
    if (_isTrap) player.GuessTakeDame();
}

void SoundTriggerBtn::OnPlayerStay(Test::PlayerController& /*player*/) {
    // While its sound plays the button ignores the player; once the finish action has cleared
    // _audioTrigger, the next stay starts it again.
    if (_audioTrigger || !settings.audioClipTrigger) return;
    AudioItem& shared = *MapGuess::Instance().settings.audioSoundTrigger;
    // Another button may still hold the player, so its sound is ended before its finish action is
    // replaced.
    shared.ForceFinish();
    shared.SetFinishAction(Bind([this] { PlayOn(nullptr); }));
    shared.PlaySoundOnce(settings.audioClipTrigger);
    PlayOn(&shared);
}

void SoundTriggerBtn::PlayOn(AudioItem* player) {
    _audioTrigger = player;
    SetAcive(settings.redLight, player == nullptr);
    SetAcive(settings.greenLight, player != nullptr);
}

void RoomGuess::SetupRoomGuess(RoomGuessData& data, const ImageGuessSO& pictures) {
    PimEx::Helper::ShuffleList(data.listImageId);
    for (std::size_t i = 0; i < std::min(settings.listImageGuess.size(), data.listImageId.size()); ++i) {
        const ImageGuessData* picture = pictures.GetImageGuessData(data.listImageId[i]);
        // A tile whose id is unknown keeps its former picture and trap state.
        if (!picture) continue;
        ImageGuess& tile = *settings.listImageGuess[i];
        tile.settings.image->SetSprite(picture->image);
        // If the ids were shuffled to 9, 2, 4 and the main one is 9, the first tile is the answer
        // and the other two are traps.
        tile.SetIsTrap(picture->id != data.mainImageId);
        if (!tile.IsTrap()) settings.soundTriggerBtn->settings.audioClipTrigger = picture->audioClip;
    }
}
