// The analytics half of BackendUtil.

#include "data/session_info.h"
#include "data/splash_scene_manager.h"
#include "engine/online/crash_reporter.h"
#include "engine/online/journal.h"
#include "services/analytics/ad_impression.h"
#include "services/backend_util.h"

namespace {

using Event = AnalyticsEventMKTEnum;
using Param = AnalyticsParamMKTEnum;

// The three texts of one level event. Each is built from the one before it, so the last one holds
// the whole description.
struct LevelTexts {
    std::string level;
    std::string countPlay;
    std::string timePlayed;
};

// Builds the texts for LogEventLevel. For level_passed with countPlay 2, level 5, time "30" and
// newLevel 6 they are "passlevel_5", "countplay_2_passlevel_5_newlevel_6" and
// "countplay_2_passlevel_5_newlevel_6_with_30". `newLevel` is used by level_passed alone.
LevelTexts DescribeLevel(Event event, int countPlay, int level, std::string_view time, int newLevel) {
    const auto describe = [&](std::string_view what, std::string_view after, std::string_view beforeTime) {
        const std::string name = fmt::format("{}_{}", what, level);
        const std::string counted = fmt::format("countplay_{}_{}{}", countPlay, name, after);
        return LevelTexts{name, counted, fmt::format("{}_{}_{}", counted, beforeTime, time)};
    };
    switch (event) {
        case Event::level_start:
        case Event::level_start_guess:
            return describe("startlevel", "", "at");
        case Event::level_passed:
            return describe("passlevel", fmt::format("_newlevel_{}", newLevel), "with");
        case Event::level_failed:
            return describe("faillevel", "", "at");
        default:
            // Other events get three empty texts, and LogEventLevel still sends them.
            return {};
    }
}

// Puts the current scene's name before the event's, so the same event is counted separately for
// each scene. The result depends on the scene at the moment of the call.
std::string ScenePrefixed(Event event) {
    return fmt::format("{}_{}", SplashSceneManager::Instance().GetCurrentSceneName(), ToString(event));
}

// The parameter's name is both the key and the start of the value: `buy` with id 7 gives "buy" =
// "buy_7".
Json::Object ItemParameter(Param param, int id) {
    return {{ToString(param), fmt::format("{}_{}", ToString(param), id)}};
}

}  // namespace

// Runs each time the service is enabled, and each run records a "login".
void BackendUtil::OnEnable() { LogEvent("login", {}); }

// The other logging methods here end in this one, so a change that must reach every analytics
// event belongs here.
void BackendUtil::LogEvent(std::string_view eventName, Json::Object parameters) {
    Journal::Record(eventName, std::move(parameters));
}

void BackendUtil::LogEventAdImp(const AdImpression& impression) {
    LogEvent(ToString(Event::ad_impression), {{ToString(Param::ad_unit_id), impression.adUnitId},
                                              {ToString(Param::ad_platform), impression.adPlatform},
                                              {ToString(Param::ad_source), impression.adSource},
                                              {ToString(Param::ad_unit_name), impression.adUnitName},
                                              {ToString(Param::currency), impression.currency},
                                              {ToString(Param::value), impression.value},
                                              {ToString(Param::placement), impression.placement},
                                              {ToString(Param::country_code), impression.countryCode},
                                              {ToString(Param::ad_format), impression.adFormat}});
}

void BackendUtil::LogEventAdAction(Event eventName, std::string_view placement) {
    const SessionInfo* session = SessionInfo::Registered();
    // Adverts can also be shown where no session is registered; the level is then reported as 0.
    // Placement "shop" at checkpoint 4 gives "shop_lv4", and without a session "shop_lv0".
    const int level = session ? session->CheckPointCurrent() : 0;
    const Json::Object parameters{{ToString(Param::placement), placement},
                                  {ToString(Param::placement_lv), fmt::format("{}_lv{}", placement, level)}};
    // Sent twice with the same parameters: under the plain name for a total over all scenes, and
    // under the scene's name for a breakdown. Adding the two together would count each action
    // double.
    LogEvent(ToString(eventName), parameters);
    LogEvent(ScenePrefixed(eventName), parameters);
}

// Unlike advert actions, level events are sent only under the scene's name.
void BackendUtil::LogEventLevel(Event eventName, int countPlay, int level, std::string_view timePlay, int newLevel) {
    const LevelTexts texts = DescribeLevel(eventName, countPlay, level, timePlay, newLevel);
    LogEvent(ScenePrefixed(eventName), {{ToString(Param::level), texts.level},
                                        {"level_count_play", texts.countPlay},
                                        {ToString(Param::time_played), texts.timePlayed}});
}

void BackendUtil::LogEventBuySkin(Event eventName, int id) {
    LogEvent(ToString(eventName), ItemParameter(Param::buy, id));
}

void BackendUtil::LogEventEquip(Event eventName, int id) {
    LogEvent(ToString(eventName), ItemParameter(Param::equip, id));
}

void BackendUtil::LogEventUseSkin(Event eventName, int id) {
    LogEvent(ToString(eventName), ItemParameter(Param::use, id));
}

void BackendUtil::LogEventUnlockSkin(Event eventName, int id) {
    LogEvent(ToString(eventName), ItemParameter(Param::unlock, id));
}

void BackendUtil::LogEvolvePetSuccess(Event source, int evolvePetId) {
    // The id is sent as a number here, not as text with a prefix as ItemParameter would make it.
    LogEvent(ScenePrefixed(source), {{"id", evolvePetId}});
}

void BackendUtil::InitCrashReporting() { CrashReporter::ReportUncaughtExceptionsAsFatal(); }
