#pragma once

#include <string>
#include <vector>

#include "data/catalogues/resource_path.h"
#include "data/scene_type.h"

struct SceneData {
    SceneType sceneType = SceneType::Home;
    std::string sceneName;
    ResourcePath<Sprite> sceneImage;  ///< On the map's button and behind its loading bar.
};

/// The scene and the picture of each SceneType. A type without an entry gives a warning and an empty answer.
struct SceneSO {
    static constexpr const char* kResource = "SceneSO";

    std::vector<SceneData> sceneList;

    std::string GetSceneName(SceneType type) const;
    Sprite GetSceneImage(SceneType type) const;
};
