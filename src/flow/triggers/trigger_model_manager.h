#pragma once

#include <vector>

#include "framework/singletons/scene_singleton.h"

class ModelSO;

/// A pool of skins for display, stripped of what only a player's body needs.
class TriggerModelManager final : public PimEx::SceneSingleton<TriggerModelManager> {
public:
    struct Settings {
        const ModelSO* modelSO = nullptr;
    } settings;

    /// Throws for an id that the catalogue does not hold.
    SceneObject& GetModel(int id);

private:
    void OnCreate() override;

    std::vector<Template> _listModels;
};
