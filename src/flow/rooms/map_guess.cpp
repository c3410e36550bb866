/*
 * Draws an answer and two decoys for each room, then hands the deals to the rooms in list order.
 * SetupData must run before FillData and SetupMap, since both work from what it dealt.
 */
#include "flow/rooms/map_guess.h"

#include <algorithm>

#include "flow/rooms/room_guess.h"

namespace {

constexpr int kRecentRooms = 5;
constexpr std::size_t kDecoys = 2;
constexpr float kRoomSpacing = 12;

template <class List>
bool Holds(const List& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

}  // namespace

void MapGuess::OnFirstFrame() {
    SetupData();
    FillData();
}

// Draws until the id is not among the recent ones, which ends only if there are more pictures than
// remembered ids.
int MapGuess::DrawMainId(int pictureCount) {
    int id = Random().Range(0, pictureCount);
    while (Holds(_recentIds, id)) id = Random().Range(0, pictureCount);
    _recentIds.push_back(id);
    // The answer of room 0 is still held back in room 5, and may return in room 6.
    if (std::ssize(_recentIds) > kRecentRooms) _recentIds.pop_front();
    return id;
}

void MapGuess::SetupData() {
    _roomGuessSO.listRoomDatas.clear();
    const int pictureCount = static_cast<int>(settings.imageGuessSO.ListImageGuessData().size());
    // With five pictures or fewer, the recent list could hold them all and the draw would never
    // end.
    if (pictureCount <= kRecentRooms) {
        Log::Error("The guess rooms need at least {} pictures, and have {}.", kRecentRooms + 1, pictureCount);
        return;
    }
    for (int i = 0; i < settings.countRoom; ++i) {
        RoomGuessData room{.mainImageId = DrawMainId(pictureCount)};
        while (room.listImageId.size() < kDecoys) {
            const int decoy = Random().Range(0, pictureCount);
            // Repeated draws are thrown away, so the three ids of a room differ.
            if (decoy != room.mainImageId && !Holds(room.listImageId, decoy)) room.listImageId.push_back(decoy);
        }
        // The answer is last here; the room shuffles the ids when it takes them.
        room.listImageId.push_back(room.mainImageId);
        _roomGuessSO.listRoomDatas.push_back(std::move(room));
    }
}

void MapGuess::FillData() {
    const auto& rooms = settings.listRoomGuess;
    auto& dealt = _roomGuessSO.listRoomDatas;
    if (rooms.size() > dealt.size())
        Log::Error("There are {} guess rooms, but only {} were dealt.", rooms.size(), dealt.size());
    for (std::size_t i = 0; i < std::min(rooms.size(), dealt.size()); ++i) {
        rooms[i]->SetupRoomGuess(dealt[i], settings.imageGuessSO);
    }
}

void MapGuess::SetupMap() {
    const SceneObject& model = settings.roomGuessPrefab->SetActive(false);
    // The list is emptied before the old rooms go, so that it ends up holding the new ones alone.
    for (const Ref<RoomGuess>& room : std::exchange(settings.listRoomGuess, {})) {
        if (room) room->Object().DestroyNow();
    }
    for (std::size_t i = 0; i < ListRoomDatas().size(); ++i) {
        SceneObject& room = InstantiateCopy(model, settings.roomGuessParent.Get());
        // Room 3 is shifted by 3 * 12 = 36 units.
        room.SetLocalPosition(model.Position() + kRight * kRoomSpacing * static_cast<float>(i)).SetActive(true);
        settings.listRoomGuess.emplace_back(room.Require<RoomGuess>());
    }
}
