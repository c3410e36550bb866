/*
 * Defines the guessing map: a course of fifty guess rooms, and one object that runs the game over
 * them. The course is built first, because the dealer collects its rooms from the finished tree.
 */
#include "content/courses/maps/guess/gallery_theme.h"
#include "content/courses/maps/guess/guess_pictures.h"
#include "content/courses/maps/guess/guess_room.h"
#include "content/courses/maps/maps.h"
#include "content/courses/stages/stages.h"
#include "data/audio/audio_item.h"
#include "data/scene_type.h"
#include "data/session_info.h"
#include "flow/rooms/map_guess.h"
#include "flow/rooms/room_guess.h"

namespace {

using namespace Stages;

constexpr int kRooms = 50;

void BuildGallery(Course& course) {
    for (int room = 1; room <= kRooms; ++room) {
        // Rooms 5, 25 and 45 are followed by a skin zone, and rooms 15 and 35 by a wing zone. The
        // two remainders lie ten apart, so the zones take turns.
        if (room % 20 == 5) {
            course.Stage(GuessRoom{}, SkinZone{});
        } else if (room % 20 == 15) {
            course.Stage(GuessRoom{}, WingZone{});
        } else {
            course.Stage(GuessRoom{});
        }
    }
}

void AddDealer(Scene& scene, const BuiltCourse& course) {
    // Inactive rooms are included, so that one switched off at this point still gets into the
    // list.
    const std::vector<RoomGuess*> rooms = course.root->GetAllInChildren<RoomGuess>(Inactive::Include);
    SceneObject& dealer = scene.Add("MapGuess");
    dealer.Add<MapGuess>({.imageGuessSO = GuessPictures(),
                          .countRoom = kRooms,
                          .listRoomGuess = {rooms.begin(), rooms.end()},
                          .audioSoundTrigger = dealer.AddChild("Sound").Add<AudioItem>()});
}

}  // namespace

MapDefinition Maps::Guess() {
    return {.scene = SceneType::Guess,
            .mode = GamePlayRoomMode::Guess,
            .theme = GalleryTheme,
            .build = BuildGallery,
            .extras = AddDealer};
}
