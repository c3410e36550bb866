#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Turns keys into actions. An action reports only when its value changes, at the start of the frame, so on-screen
/// controls can write the same values in between. Disabling the component reports every held action as let go.
class KeyActions final : public Component {
public:
    /// Any one of them counts.
    using Keys = std::vector<std::string>;
    struct Directions {
        Keys up;
        Keys down;
        Keys left;
        Keys right;
    };

    void BindButton(Keys keys, std::function<void(bool)> report);
    /// -1, 0 or 1.
    void BindAxis(Keys negative, Keys positive, std::function<void(int)> report);
    /// A unit vector, or zero.
    void BindVector(Directions keys, std::function<void(Vec2)> report);

private:
    friend class KeyActionSystem;
    struct Action {
        Directions keys;
        std::function<void(Vec2)> report;
        Vec2 value{0};
    };

    void OnEnable() override;
    void OnDisable() override;
    void Poll();

    std::vector<Action> _actions;
};
