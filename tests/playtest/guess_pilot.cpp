/*
 * Plays the stages that have a guessing room: it follows the route up to the first point with a
 * carrier, waits for the sound, moves that carrier to the lane of the matching picture and follows
 * the rest. Stages beyond the last room are left to the base pilot.
 */
#include "playtest/guess_pilot.h"

#include <algorithm>

#include "data/audio/audio_item.h"
#include "engine/graphics/paint/world_sprite.h"
#include "flow/rooms/map_guess.h"
#include "flow/rooms/room_guess.h"

namespace {

const ImageGuess& PictureOf(const AudioClip& heard, const RoomGuess& room) {
    for (const ImageGuessData& known : MapGuess::Instance().settings.imageGuessSO.ListImageGuessData()) {
        for (const Ref<ImageGuess>& tile : room.settings.listImageGuess) {
            if (known.audioClip == heard && tile->settings.image->settings.sprite == known.image) return *tile;
        }
    }
    throw DriverError("the room plays a sound that none of its pictures makes");
}

}  // namespace

void GuessPilot::PlayStage(int stage) {
    const MapGuess::Settings& gallery = MapGuess::Instance().settings;
    if (stage >= std::ssize(gallery.listRoomGuess)) return Pilot::PlayStage(stage);

    const RoomGuess& room = *gallery.listRoomGuess[stage];
    const std::span<const RoutePoint> points = _route->stages.at(stage).points;
    const auto inLane = std::ranges::find_if(points, [](const RoutePoint& point) { return bool(point.carrier); });
    // Stops short of the point in the lane. Follow reads its first point, so the route needs at
    // least one point before that one.
    Follow({points.begin(), inLane});
    while (!gallery.audioSoundTrigger->IsPlaying()) Frame();

    const AudioClip& heard = gallery.audioSoundTrigger->Object().Require<AudioSource>().settings.clip;
    inLane->carrier->SetLocalPosition(kRight * PictureOf(heard, room).Object().LocalPosition().x);
    Follow({inLane, points.end()});
}
