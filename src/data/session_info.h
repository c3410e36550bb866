#pragma once

#include "data/scene_type.h"
#include "framework/seam.h"

enum class GamePlayRoomMode { Default, Guess, JumpEvolution };

/// What saved progress and the services need to know of the play session. The session fills this; outside a map
/// SessionInfo::Registered() is null.
class SessionInfo : public Seam<SessionInfo> {
public:
    /// The scene under which progress is saved.
    virtual SceneType ProgressSceneType() const = 0;
    virtual GamePlayRoomMode RoomMode() const = 0;
    /// The furthest checkpoint reached in this run.
    virtual int CheckPointCurrent() const = 0;

    /// False outside a map.
    static bool IsInMode(GamePlayRoomMode mode) { return Registered() && Registered()->RoomMode() == mode; }

protected:
    ~SessionInfo() = default;
};
