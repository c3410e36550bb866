#pragma once

#include "engine/scene/component.h"

class Animator;
class BotEventTrigger;
class WorldText;

/// A bot that waits at its post and, when called, runs one errand. It is always there, unlike the bots that race, so
/// a stage that takes two can be finished alone.
class Workmate final : public Component {
public:
    struct Settings {
        Ref<BotEventTrigger> errand;  ///< It runs straight to this, and plays it.
        Ref<Animator> figure;
        Ref<WorldText> bubble;
        float speed = 4.5f;
    } settings;

    void Call();

private:
    enum class State { Waiting, Running, Done };

    void OnFrame() override;

    State _state = State::Waiting;
};
