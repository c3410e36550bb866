/*
 * Turns one line of text into a call on the game driver and the outcome into JSON. The first word
 * picks a handler from a table, and the handler takes its arguments from the rest of the line in
 * order. Handlers report bad input by throwing, and the single catch in RunCommand makes the error
 * answer out of it. Two of the commands only leave a callback to run after each frame, so their
 * screenshots are taken while later commands play.
 */
#include "playtest/commands.h"

#include <map>

#include "bots/ai_bot_movement.h"
#include "engine/core/number_format.h"
#include "engine/graphics/camera.h"
#include "engine/storage/preferences.h"
#include "flow/session/game_manager.h"
#include "platform/window.h"
#include "player/player_controller.h"
#include "playtest/pilot.h"

namespace {

/// What is left of a command line.
class Words {
public:
    // Keeps a view and no copy, so the line must outlive this object and the words taken from it.
    // The remaining text is kept trimmed at both ends, which the searches for spaces rely on.
    explicit Words(std::string_view text) : _text(Trimmed(text)) {}

    bool IsEmpty() const { return _text.empty(); }
    std::string_view Next() { return Take(std::min(_text.find(' '), _text.size())); }
    /// For a name that may hold spaces.
    std::string_view Rest() { return Take(_text.size()); }
    // For a name with spaces followed by one more argument: from "Left Shift down" it takes "Left
    // Shift" and leaves "down". With a single word left it takes nothing, which Take reports as a
    // missing argument.
    std::string_view AllButLast() { return Take(_text.find(' ') == std::string_view::npos ? 0 : _text.rfind(' ')); }

    // Numbers follow JSON's grammar, so "-2" and "1e3" are accepted, while "+5" and ".5" are
    // refused.
    float Number() {
        const std::string_view word = Next();
        const Result<Json> number = Json::Parse(word);
        if (!number || !number->IsNumber()) throw DriverError(fmt::format("'{}' is not a number", word));
        return number->AsFloat();
    }

    template <class T>
    T OneOf(const std::map<std::string_view, T>& choices) {
        const std::string_view word = Next();
        if (!choices.contains(word)) throw DriverError(fmt::format("'{}' is not understood here", word));
        return choices.at(word);
    }

private:
    static std::string_view Trimmed(std::string_view text) {
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r"), text.size()));
        // For blank text the search finds nothing and returns npos; adding 1 wraps it to 0, which
        // gives an empty view.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    std::string_view Take(std::size_t length) {
        // Also reached when no text is left, since the callers then ask for a length of 0.
        if (length == 0) throw DriverError("an argument is missing");
        const std::string_view word = Trimmed(_text.substr(0, length));
        _text = Trimmed(_text.substr(length));
        return word;
    }

    std::string_view _text;
};

Json Wait(GameDriver& game, Words& words) {
    game.Wait(words.Number());
    return {};
}

Json Open(GameDriver& game, Words& words) {
    game.Open(words.Rest());
    return {};
}

Json Tap(GameDriver& game, Words& words) {
    game.Tap(words.Rest());
    return {};
}

Json TouchScreen(GameDriver& game, Words& words) {
    using enum GameDriver::Finger;
    const int id = RoundToInt(words.Number());
    const auto event = words.OneOf<GameDriver::Finger>({{"down", Down}, {"move", Move}, {"up", Up}});
    // The braces matter: they evaluate the two numbers from left to right, which parentheses would
    // not guarantee. For the same reason the finger and the event are read in statements of their
    // own.
    game.Touch(id, event, Vec2{words.Number(), words.Number()});
    return {};
}

Json Key(GameDriver& game, Words& words) {
    const std::string_view typed = words.AllButLast();
    const std::string name = Window::KeyNamed(typed);
    if (name.empty()) throw DriverError(fmt::format("'{}' is not the name of a key", typed));
    game.Key(name, words.OneOf<bool>({{"down", true}, {"up", false}}));
    return {};
}

Json Place(GameDriver& game, Words& words) {
    game.Place(Vec3{words.Number(), words.Number(), words.Number()});
    return {};
}

Json Fly(GameDriver& game, Words& words) {
    // With no argument the pilot is given no checkpoint.
    const auto checkpoint = words.IsEmpty() ? std::nullopt : std::optional(RoundToInt(words.Number()));
    const Pilot::Result run = Pilot::For(game)->Play(checkpoint);
    return Json::Object{{"seconds", run.seconds}, {"deaths", run.deaths}};
}

Json State(GameDriver& game, Words& /*words*/) { return game.State(); }

Json Find(GameDriver& game, Words& words) { return Json::Object{{"objects", game.Find(words.Rest())}}; }

void Store(std::string_view key, std::string_view text) {
    const Result<Json> value = Json::Parse(text);
    if (!value || !(value->IsNumber() || value->IsString()))
        throw DriverError("the value must be a JSON number or string");
    // The kind of value decides how it is stored: 3 as an int, 2.5 as a float, and 3000000000, an
    // integer too large for an int, as a float as well.
    if (value->IsString()) {
        Preferences::SetString(key, value->AsString());
    } else if (value->IsInteger() && std::in_range<int>(value->AsInt64())) {
        Preferences::SetInt(key, value->AsInt());
    } else {
        Preferences::SetFloat(key, value->AsFloat());
    }
}

Json SavedValue(GameDriver& /*game*/, Words& words) {
    const std::string_view key = words.Next();
    // A key alone only reads. With a value it stores first and then answers with what is now held,
    // or with null for a key that has none.
    if (!words.IsEmpty()) Store(key, words.Rest());
    const PreferenceValue* value = Preferences::Find(key);
    return Json::Object{{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Json Shot(GameDriver& game, Words& words) {
    game.Shot(words.Rest());
    return {};
}

/// `snap JUMP FILE`: a shot at the top of that jump from now, taken while a later command plays.
Json Snap(GameDriver& game, Words& words) {
    const int jump = RoundToInt(words.Number());
    // Read before the shots still to come are taken over, so that a command refused here leaves them waiting.
    std::string file(words.Rest());
    // The callback already in place is moved into the new one and called first, so several pending
    // shots can wait side by side.
    game.afterFrame = [&game, earlier = std::move(game.afterFrame), jumpsLeft = jump, file = std::move(file),
                       wasRising = false]() mutable {
        constexpr float kAlmostAtTop = 2;
        if (earlier) earlier();
        const GameManager* session = GameManager::Instance();
        const bool rising = session && session->Player()->VerticalVelocity() > kAlmostAtTop;
        // Counts the moment when the upward speed falls to 2 or less, just before the top: 2.4 in
        // one frame and 1.9 in the next is one jump. The exchange comes first so that the flag is
        // updated in every frame.
        if (std::exchange(wasRising, rising) && !rising && --jumpsLeft == 0) game.Shot(file);
    };
    return {};
}

/// `snapbot jump|ladder FILE`: a shot of a bot well into a jump or a climb, near and in the middle of the view, taken
/// while a later command plays.
Json SnapBot(GameDriver& game, Words& words) {
    using enum AIBotMovement::AIState;
    const auto wanted = words.OneOf<AIBotMovement::AIState>({{"jump", jump}, {"ladder", lader}});
    const float into = wanted == jump ? 0.35f : 0.8f;  // Seconds: the top of a leap, or some rungs up.
    // As in Snap, before the shots still to come are taken over.
    std::string file(words.Rest());
    // The map holds when each bot was first seen in the wanted state, which tells how far into its
    // jump or climb it is.
    game.afterFrame = [&game, earlier = std::move(game.afterFrame), wanted, into, file = std::move(file),
                       since = std::map<const AIBotMovement*, float>{}, taken = false]() mutable {
        constexpr float kNear = 12;
        constexpr float kApart = 1.5f;
        constexpr float kMargin = 0.2f;
        if (earlier) earlier();
        const Camera* camera = Camera::Main();
        if (taken || !camera) return;
        for (const AIBotMovement* bot : Scenes::FindAll<AIBotMovement>()) {
            if (bot->State() != wanted || !bot->Object().IsActiveInHierarchy()) {
                // Forgotten once it leaves the state or is inactive, so that its next jump or
                // climb is timed from the beginning.
                since.erase(bot);
                continue;
            }
            const Vec3 seen = camera->WorldToViewport(bot->Object().Position() + kUp);
            const bool inView = seen.z > 0 && seen.z < kNear && seen.x > kMargin && seen.x < 1 - kMargin &&
                                seen.y > kMargin && seen.y < 1 - kMargin;
            // Beyond the player, since a bot between it and the camera fades out of the way.
            const GameManager* session = GameManager::Instance();
            const bool apart =
                session && seen.z > camera->WorldToViewport(session->Player()->Object().Position()).z + kApart;
            // try_emplace keeps the time of an existing entry. It is evaluated before the other
            // conditions, so the time runs for bots that are out of view too.
            if (Time::Now() - since.try_emplace(bot, Time::Now()).first->second < into || !inView || !apart) continue;
            Log::Info("snapbot: {} at {:.1f} m", bot->Object().Name(), seen.z);
            game.Shot(file);
            taken = true;
            return;
        }
    };
    return {};
}

Json Stats(GameDriver& game, Words& /*words*/) { return game.TakeStats(); }

using Command = Json (*)(GameDriver&, Words&);

const std::map<std::string_view, Command> kCommands{
    {"wait", Wait},   {"open", Open},   {"tap", Tap},   {"touch", TouchScreen}, {"key", Key},
    {"place", Place}, {"state", State}, {"find", Find}, {"pref", SavedValue},   {"shot", Shot},
    {"stats", Stats}, {"pilot", Fly},   {"snap", Snap}, {"snapbot", SnapBot},
};

}  // namespace

Json RunCommand(GameDriver& game, std::string_view line) {
    try {
        Words words(line);
        // Looking up the handler takes the first word off the line, so the handler sees only its
        // arguments. An unknown command throws here like any bad argument.
        const Json result = words.OneOf(kCommands)(game, words);
        Json answer = Json::Object{{"ok", true}};
        // The members of the result are placed beside "ok". Commands that return an empty Json add
        // nothing.
        for (const auto& [name, value] : result.Members()) answer.Set(name, value);
        return answer;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}
