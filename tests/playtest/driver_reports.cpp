// What the driver tells about the game.
#include "content/adverts/house_ad_network.h"
#include "data/saves/pref.h"
#include "engine/core/type_name.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "flow/session/game_manager.h"
#include "player/body/anim_state.h"
#include "player/player_controller.h"
#include "playtest/game_driver.h"

namespace {

// Rounds to three decimals to keep the answers short: 1.23456 becomes 1.235.
double Thousandths(double value) { return std::round(value * 1000) / 1000; }

Json Describe(Vec3 point) { return Json::Array{Thousandths(point.x), Thousandths(point.y), Thousandths(point.z)}; }

Json Describe(const Pressable& button) {
    const Rect& rect = button.rect;
    // Rects count y from the bottom of the screen, the answer from the top. On a screen 1080 high,
    // a button from y = 100 to 150 is reported at 1080 - 150 = 930.
    const Json::Array fromTopLeft{RoundToInt(rect.min.x), RoundToInt(Screen::Size().y - rect.Max().y),
                                  RoundToInt(rect.size.x), RoundToInt(rect.size.y)};
    return Json::Object{{"name", button.name}, {"rect", fromTopLeft}};
}

// The animation is null for a player without an animation object, so the key is there either way.
Json Describe(const Test::PlayerController& player) {
    return Json::Object{{"position", Describe(player.Object().Position())},
                        {"state", std::string(player.CurrentStateMachine().Name())},
                        {"animation", player.Anim() ? Json(std::string(NameOf(player.Anim()->State()))) : Json()},
                        {"grounded", player.IsGrounded()}};
}

// Counts all descendants but not the parent itself, so the scene roots are left out of the totals
// in the statistics.
int CountBelow(const SceneObject& parent) {
    int count = parent.ChildCount();
    for (const SceneObject* child : parent.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

// Gives a format only when the ad back end is the house network and it is showing something; with
// another network the cast yields null and the answer is none.
std::optional<std::string> GameDriver::Advert() const {
    const auto* house = dynamic_cast<const HouseAdNetwork*>(Engine::Current().BackEnd<AdNetwork>());
    if (!house) return std::nullopt;
    const std::optional<AdFormat> showing = house->Showing();
    if (!showing) return std::nullopt;
    return ToString(*showing);
}

Json GameDriver::State() const {
    const std::optional<std::string> advert = Advert();
    // Every key gets a value here first, so the answer has the same shape in scenes without a
    // session, where the player stays null and the checkpoint figures 0.
    Json state = Json::Object{{"scene", SceneName()}, {"timeScale", Thousandths(Time::Scale())},
                              {"playing", false},     {"advert", advert ? Json(*advert) : Json()},
                              {"errors", _errors},    {"checkpoint", 0},
                              {"checkpoints", 0},     {"player", Json()}};
    if (const GameManager* session = GameManager::Instance()) {
        state.Set("playing", session->IsPlaying()).Set("player", Describe(*session->Player()));
        state.Set("checkpoint", Pref::CheckPoint())
            .Set("checkpoints", static_cast<int>(session->ListCheckPoints().size()));
    }

    Json::Array buttons;
    for (const Pressable& button : Buttons()) buttons.push_back(Describe(button));
    const std::vector<std::string> texts = Texts();
    return state.Set("buttons", std::move(buttons)).Set("texts", Json::Array(texts.begin(), texts.end()));
}

Json GameDriver::Find(std::string_view type) const {
    Json::Array found;
    for (const Component* component : Scenes::FindAll<Component>(Inactive::Include)) {
        // typeid on the dereferenced component gives its actual class, so the name of a base class
        // does not find the classes derived from it. An object is listed once for each matching
        // component, and inactive ones are included.
        if (SimpleTypeName(typeid(*component)) != type) continue;
        const SceneObject& object = component->Object();
        found.emplace_back(Json::Object{{"name", object.Name()},
                                        {"position", Describe(object.Position())},
                                        {"active", object.IsActiveInHierarchy()}});
    }
    return found;
}

Json GameDriver::TakeStats() {
    const FrameStats stats = TakeFrameStats();
    // The draw figures describe the last frame alone, while the times are a median and a 99th
    // percentile over the frames gathered.
    const GraphicsDevice::Figures drawn = Engine::Current().BackEnd<GraphicsDevice>()->LastFrame();
    return Json::Object{{"frames", stats.Frames()},
                        {"simMsMedian", Thousandths(stats.Milliseconds(0.5))},
                        {"simMsP99", Thousandths(stats.Milliseconds(0.99))},
                        {"allocationsPerFrame", Thousandths(stats.AllocationsPerFrame())},
                        {"objects", CountBelow(Scenes::Current().Root()) + CountBelow(Scenes::Persistent().Root())},
                        {"drawCalls", drawn.drawCalls},
                        {"triangles", drawn.triangles}};
}
