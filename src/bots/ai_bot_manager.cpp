/*
 * Keeps a small group of bots running near the player's checkpoint. Bots are created one at a time
 * on a timer, and a bot's id is its index in the list, by which the signal handlers find it again.
 * BringIn gives a bot a checkpoint and connects its signals, then places it and sends it off;
 * after that the bot reports back through OnCompleted and OnRespawn. Reload takes out the bots
 * that no longer fit the player's position and feeds them back through BringIn with the same
 * delay.
 */
#include "bots/ai_bot_manager.h"

#include "bots/ai_bot_movement.h"
#include "bots/ai_point_manager.h"
#include "data/saves/pref.h"
#include "flow/session/check_point.h"
#include "flow/session/game_manager.h"
#include "flow/session/map.h"
#include "services/backend_util.h"

namespace {

constexpr int kFarthestBehindOnEntry = -2;
constexpr int kFarthestAheadOnEntry = 1;
constexpr float kShortestStartDelay = 0.5f;
constexpr float kLongestStartDelay = 1;

/// Two bots keep beside the player, two may run ahead, and the others may lag.
bool IsInsideWindow(int id, int checkPoint) {
    // With the player at checkpoint 10, bots 0 and 1 may be at 9 to 11, bots 2 and 3 at 9 to 13,
    // and the rest at 7 to 11.
    const int ahead = id == 2 || id == 3 ? 3 : 1;
    const int behind = id >= 4 ? 3 : 1;
    const int lead = checkPoint - Pref::CheckPoint();
    return -behind <= lead && lead <= ahead;
}

// Retiring is not final: Reload queues a bot that has ended or is inactive.
void Retire(AIBotMovement& bot) {
    bot.SetIsEnd(true);
    bot.Object().SetActive(false);
}

}  // namespace

void AIBotManager::OnFirstFrame() {
    if (!settings.aiPrefabs) return;
    if (BackendUtil::Instance().HideKpop()) settings.maxAi = 0;
    InitPoints();
    // The adding routine tests its count after the first bot, so a maximum of 0 has to be caught
    // here.
    if (settings.maxAi != 0) AddListBotAi();
}

void AIBotManager::OnFrame() {
    const GameManager* session = GameManager::Instance();
    if (!session) return;
    // Each section runs from its checkpoint to the next, and fewer of them stay shown behind the player than the
    // bots may lag; one on a hidden section shows again where the course does.
    const std::vector<Ref<Map>>& sections = session->Maps();
    const int player = Pref::CheckPoint();
    for (const Ref<AIBotMovement>& bot : _listAiBots) {
        if (!bot || !bot->Object().IsActive()) continue;
        const int section = bot->CheckPoint();
        // A bot level with the player or ahead, or one whose section is out of range or null,
        // stays shown.
        const bool isOnAir = section >= 0 && section < player && section < std::ssize(sections) && sections[section] &&
                             !sections[section]->Object().IsActive();
        bot->ShowBody(!isOnAir);
    }
}

void AIBotManager::InitPoints() {
    _listPoints.clear();
    if (!GameManager::Instance()) return;
    for (const Ref<CheckPoint>& checkPoint : GameManager::Instance()->ListCheckPoints()) {
        // The position in this list serves as the checkpoint number, which holds as long as no
        // earlier checkpoint lacks waypoints.
        if (auto* points = checkPoint->Object().GetInChildren<AIPointManager>()) _listPoints.emplace_back(points);
    }
}

int AIBotManager::ClampToPoints(int checkPoint) const {
    // With 4 entries, 7 becomes 3 and -2 becomes 0. An empty list also gives 0, so callers test
    // for that before indexing.
    return std::max(std::min(checkPoint, static_cast<int>(_listPoints.size()) - 1), 0);
}

AiPoint* AIBotManager::GetNextCheckPoint(int checkPoint) const {
    if (checkPoint >= std::ssize(_listPoints) - 1 || _listPoints.empty()) return nullptr;
    return _listPoints[ClampToPoints(checkPoint + 1)]->CheckPoint();
}

void AIBotManager::AddListBotAi() {
    _aiIndex = 0;
    StartRoutine(IEAddBot());
}

Routine AIBotManager::IEAddBot() {
    do {
        // The wait comes first: with the defaults, five bots appear at 2, 4, 6, 8 and 10 seconds.
        co_await Seconds{settings.timeAddBot};
        ++_aiIndex;
        AddBot();
    } while (_aiIndex < settings.maxAi);
}

void AIBotManager::AddBot() {
    if (!settings.aiPrefabs || _listPoints.empty()) return;
    const int id = static_cast<int>(_listAiBots.size());
    auto& bot = Instantiate(settings.aiPrefabs, &Object()).Require<AIBotMovement>();
    // Deactivated before BringIn, because disabling a bot clears the listeners that Enlist
    // connects.
    bot.Object().SetActive(false).SetName(fmt::format("AI_{}", id));
    bot.SetId(id);
    _listAiBots.emplace_back(bot);
    BringIn(bot);
}

// The bot must have been disabled since the last call, which clears both signals; otherwise the
// handlers would be connected twice.
void AIBotManager::Enlist(AIBotMovement& bot, int leastOffset) {
    bot.SetCheckPoint(ClampToPoints(Pref::CheckPoint() + Random().Range(leastOffset, kFarthestAheadOnEntry + 1)));
    bot.onCompleted.Connect(*this, &AIBotManager::OnCompleted);
    bot.onRespawn.Connect(*this, &AIBotManager::OnRespawn);
}

bool AIBotManager::Start(AIBotMovement& bot, int checkPoint) {
    // The waypoints may have been gathered again from a course that has none left.
    if (_listPoints.empty() || !_listPoints[ClampToPoints(checkPoint)]) return false;
    const AIPointManager& points = *_listPoints[ClampToPoints(checkPoint)];
    // The bot is placed before the waypoint is looked up, so a false result further down leaves it
    // standing at the spawn point, where BringIn can still give it another goal.
    bot.Respawn(points.PointSpawn());
    const AiPoint* first = points.PointMove();
    if (!first) return false;
    if (first->IsEnd()) {
        Retire(bot);
    } else {
        // Respawn returns early, without activating the bot, when it finds no model to wear.
        bot.Object().SetActive(true);
        bot.SetPosMove(&first->Object(), 0, Random().Range(kShortestStartDelay, kLongestStartDelay));
    }
    return true;
}

void AIBotManager::BringIn(AIBotMovement& bot) {
    Enlist(bot, kFarthestBehindOnEntry);
    if (Start(bot, bot.CheckPoint())) return;
    Log::Error("Point MOve null??");
    if (const AiPoint* next = GetNextCheckPoint(bot.CheckPoint())) return bot.SetPosMove(&next->Object(), 0, 0);
    Retire(bot);
    Log::Error("{} spawn NULL", bot.Object().Name());
}

void AIBotManager::OnCompleted(int id, int checkPoint) {
    AIBotMovement& bot = *_listAiBots.at(id);
    // A bot that finished the course arrives here with a raised checkpoint, fails this test and
    // starts again at the player's checkpoint or the one after it.
    if (!IsInsideWindow(id, checkPoint)) {
        bot.Object().SetActive(false);
        Enlist(bot, 0);
        return OnRespawn(id, bot.CheckPoint());
    }
    const AiPoint* next = bot.CurrentAIPoint() ? bot.CurrentAIPoint()->GetNextPoint() : nullptr;
    // The waypoint chain of the section comes first; where it ends, the next checkpoint's root
    // takes over.
    if (!next) next = GetNextCheckPoint(checkPoint);
    if (!next) return Log::Error("{} End Game", bot.Object().Name());
    bot.SetPosMove(&next->Object(), 0, 0);
}

void AIBotManager::OnRespawn(int id, int checkPoint) { Start(*_listAiBots.at(id), checkPoint); }

void AIBotManager::Reload() {
    _listAiRespawn.clear();
    for (const Ref<AIBotMovement>& bot : _listAiBots) {
        if (!bot) continue;
        // One that is still waiting from the last change must be queued again, or it would never come back.
        if (IsInsideWindow(bot->Id(), bot->CheckPoint()) && !bot->IsEnd() && bot->Object().IsActive()) continue;
        _listAiRespawn.push_back(bot);
        bot->Object().SetActive(false);
    }
    if (_listAiRespawn.empty()) return;
    _aiIndexRespawn = 0;
    ReloadBot();
}

void AIBotManager::ReloadBot() {
    // One routine at a time may walk the queue, since its index is a shared member.
    _reloading.Stop();
    _reloading = StartRoutine(IEReloadBot());
}

Routine AIBotManager::IEReloadBot() {
    for (;; ++_aiIndexRespawn) {
        co_await Seconds{settings.timeAddBot};
        // Tested after the wait, because Reload may have emptied the queue meanwhile.
        if (_aiIndexRespawn >= _listAiRespawn.size()) break;
        if (AIBotMovement* bot = _listAiRespawn[_aiIndexRespawn].Get()) BringIn(*bot);
    }
}
