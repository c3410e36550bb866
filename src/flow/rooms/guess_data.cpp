/*
 * Numbers the pictures by their position, so that an id doubles as an index and a lookup needs no
 * more than a range check.
 */
#include "flow/rooms/guess_data.h"

#include "engine/core/log.h"

ImageGuessSO::ImageGuessSO(std::vector<ImageGuessData> entries) : _listImageGuessData(std::move(entries)) {
    int id = 0;
    for (ImageGuessData& entry : _listImageGuessData) entry.id = id++;
}

const ImageGuessData* ImageGuessSO::GetImageGuessData(int id) const {
    if (id >= 0 && id < std::ssize(_listImageGuessData)) return &_listImageGuessData[id];
    Log::Error("Invalid ID: {}. It should be between 0 and {}.", id, std::ssize(_listImageGuessData) - 1);
    return nullptr;
}
