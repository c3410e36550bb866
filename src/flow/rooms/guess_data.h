#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/paint/sprite.h"

struct ImageGuessData {
    int id = 0;  ///< Its place in the list.
    Sprite image;
    AudioClip audioClip;
};

/// The pictures of the guess rooms, each with its sound.
class ImageGuessSO {
public:
    /// Numbers the entries.
    explicit ImageGuessSO(std::vector<ImageGuessData> entries = {});

    const std::vector<ImageGuessData>& ListImageGuessData() const { return _listImageGuessData; }
    /// Logs an error and gives null for an unknown id.
    const ImageGuessData* GetImageGuessData(int id) const;

private:
    std::vector<ImageGuessData> _listImageGuessData;
};

struct RoomGuessData {
    int mainImageId = 0;           ///< The picture whose sound plays.
    std::vector<int> listImageId;  ///< Two decoys and the main one.
};

/// What was dealt to the rooms at the scene's start.
struct RoomGuessSO {
    std::vector<RoomGuessData> listRoomDatas;
};
