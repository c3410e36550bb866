/*
 * Reads the keys once per input phase and passes changed values to the bound callbacks. Buttons
 * and axes are stored as vectors too, so Poll has one path for all three kinds. OnEnable and
 * OnDisable add and remove a component in the listener list that KeyActionSystem walks.
 */
#include "engine/input/key_actions.h"

#include <algorithm>

#include "engine/input/input_system.h"

/// Polls the enabled KeyActions once the frame's input is in.
class KeyActionSystem final : public FrameSystem {
public:
    KeyActionSystem() { RunState<InputSystem>(); }

    std::vector<Ref<KeyActions>> listeners;

private:
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input || Engine::Current().IsFrozen()) return;
        // Walked by index because a report may enable another KeyActions, which grows the list and
        // would invalidate iterators.
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            if (KeyActions* listener = listeners[i].Get()) RunGuarded([&] { listener->Poll(); });
        }
    }
};

namespace {

float Held(const KeyActions::Keys& keys) { return std::any_of(keys.begin(), keys.end(), Input::IsKeyDown) ? 1 : 0; }

}  // namespace

void KeyActions::BindButton(Keys keys, std::function<void(bool)> report) {
    // The keys are bound as `up` alone, so y is 0 or 1.
    BindVector({.up = std::move(keys)}, [report = std::move(report)](Vec2 value) { report(value.y > 0); });
}

void KeyActions::BindAxis(Keys negative, Keys positive, std::function<void(int)> report) {
    BindVector({.up = std::move(positive), .down = std::move(negative)},
               [report = std::move(report)](Vec2 value) { report(RoundToInt(value.y)); });
}

void KeyActions::BindVector(Directions keys, std::function<void(Vec2)> report) {
    _actions.push_back({std::move(keys), std::move(report)});
}

void KeyActions::OnEnable() { RunState<KeyActionSystem>().listeners.emplace_back(this); }

void KeyActions::OnDisable() {
    std::erase(RunState<KeyActionSystem>().listeners, this);
    for (Action& action : _actions) {
        // The stored value is zeroed first, so the report receives zero and an action at rest
        // stays silent.
        if (std::exchange(action.value, Vec2(0)) != Vec2(0)) action.report(action.value);
    }
}

void KeyActions::Poll() {
    for (Action& action : _actions) {
        const Directions& keys = action.keys;
        // Opposite keys cancel out; up and right together give (1, 1), shortened to about (0.71,
        // 0.71).
        const Vec2 value = Normalized(Vec2(Held(keys.right) - Held(keys.left), Held(keys.up) - Held(keys.down)));
        if (std::exchange(action.value, value) != value) action.report(value);
    }
}
