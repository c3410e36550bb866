#pragma once

#include "engine/scene/component.h"

class Label;

/// A panel with two variants, which always opens on the first.
class UIOptionRemote final : public Component {
public:
    struct Settings {
        Ref<SceneObject> optionOne;
        Ref<SceneObject> optionTwo;
    } settings;

private:
    void OnEnable() override;
};

/// One reward among several, which may be picked out.
class UIRewardBonus final : public Component {
public:
    struct Settings {
        Ref<Label> txtReward;
        Ref<SceneObject> objSelect;
    } settings;

    void Init(double coinReward, bool isSelected) const;
};
