#pragma once

#include "engine/core/signal.h"
#include "framework/singletons/scene_singleton.h"

class Image;
class Label;
enum class SceneType;

/// The checkpoint bar: the flag marks the furthest checkpoint of the run, the player's marker the one to respawn at.
class CheckPointGroup final : public PimEx::SceneSingleton<CheckPointGroup> {
public:
    struct Settings {
        Ref<Image> fillCheckPoint;
        Ref<Label> txtCheckpoint;
        Ref<SceneObject> avtPlayer;  ///< Both markers move along x, about the middle of the bar.
        Ref<SceneObject> flag;
    } settings;

    /// Each time the furthest checkpoint that the bar shows goes up; not when the bar is first drawn.
    Signal<> advanced;

    void UpdateTxtCheckPoint();

    /// The scene's last checkpoint, at least 1.
    static int GetCheckpointMax(SceneType scene);
    static float GetBarX(float value, int max, float width);

private:
    void OnFirstFrame() override;

    float _widthFillCP = 0;
    int _shownCurrent = -1;  ///< None yet.
};
