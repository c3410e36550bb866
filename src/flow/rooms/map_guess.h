#pragma once

#include <deque>

#include "flow/rooms/guess_data.h"
#include "framework/singletons/scene_singleton.h"

class AudioItem;
class RoomGuess;

/// Deals the guess rooms their pictures at the start of each visit.
class MapGuess final : public PimEx::SceneSingleton<MapGuess> {
public:
    struct Settings {
        ImageGuessSO imageGuessSO;
        Ref<SceneObject> roomGuessPrefab;  ///< For SetupMap: a room that was made from a template.
        Ref<SceneObject> roomGuessParent;
        int countRoom = 50;
        std::vector<Ref<RoomGuess>> listRoomGuess;
        Ref<AudioItem> audioSoundTrigger;  ///< Shared by all the sound buttons.
    } settings;

    const std::vector<RoomGuessData>& ListRoomDatas() const { return _roomGuessSO.listRoomDatas; }

    /// No answer comes twice within six rooms, so fewer than six pictures is an error, and deals nothing.
    void SetupData();
    void FillData();
    /// An authoring aid: replaces the rooms by a row of copies, one for each that was dealt.
    void SetupMap();

private:
    void OnFirstFrame() override;
    int DrawMainId(int pictureCount);

    RoomGuessSO _roomGuessSO;
    std::deque<int> _recentIds;
};
