#pragma once

#include <vector>

#include "framework/singletons/scene_singleton.h"

class AIBotMovement;
class AiPoint;
class AIPointManager;

/// Brings the bots onto the course one by one, hands them their waypoints, and keeps each within a few checkpoints of
/// the player. Without a template or without waypoints there are no bots.
class AIBotManager final : public PimEx::SceneSingleton<AIBotManager> {
public:
    struct Settings {
        Template aiPrefabs;
        int maxAi = 5;
        float timeAddBot = 2;  ///< Seconds from one bot's appearing to the next one's.
    } settings;

    const std::vector<Ref<AIBotMovement>>& Bots() const { return _listAiBots; }

    void InitPoints();
    void AddListBotAi();
    void AddBot();
    /// After the player's checkpoint has changed: takes away the bots that are now too far off, to bring them back.
    void Reload();
    void ReloadBot();

    /// The root waypoint of the checkpoint after that one, or null.
    AiPoint* GetNextCheckPoint(int checkPoint) const;
    void OnCompleted(int id, int checkPoint);
    void OnRespawn(int id, int checkPoint);

private:
    void OnFirstFrame() override;
    /// Hides the bots that run a hidden stretch behind the player, which they would cross on air.
    void OnFrame() override;
    Routine IEAddBot();
    Routine IEReloadBot();

    int ClampToPoints(int checkPoint) const;
    /// Gives an inactive bot a checkpoint that far from the player's, and listens to it again.
    void Enlist(AIBotMovement& bot, int leastOffset);
    /// Places the bot at its checkpoint and sends it to a first waypoint. False when there is none.
    bool Start(AIBotMovement& bot, int checkPoint);
    void BringIn(AIBotMovement& bot);

    std::vector<Ref<AIPointManager>> _listPoints;
    std::vector<Ref<AIBotMovement>> _listAiBots;
    std::vector<Ref<AIBotMovement>> _listAiRespawn;
    RoutineHandle _reloading;
    int _aiIndex = 0;
    std::size_t _aiIndexRespawn = 0;
};
