#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// On the message bus: where the guide line is to lead. No target hides it.
struct EventLineTutorial {
    Ref<SceneObject> target;

    static void Trigger(SceneObject* target);
};

/// Draws the guide line from the player to its goal.
class LineTutorial final : public Component {
public:
    struct Settings {
        Ref<LineRenderer> lineRenderer;  ///< On an object of its own, which is switched on and off.
    } settings;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    Ref<SceneObject> _player;
    Ref<SceneObject> _target;
};
