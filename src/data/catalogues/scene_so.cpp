/*
 * Finds a scene's name or picture by searching the list from the front, so the first of two
 * entries with the same type wins.
 */
#include "data/catalogues/scene_so.h"

#include "engine/core/log.h"
#include "engine/graphics/paint/sprite.h"

std::string SceneSO::GetSceneName(SceneType type) const {
    for (const SceneData& scene : sceneList) {
        if (scene.sceneType == type) return scene.sceneName;
    }
    Log::Warning("Scene of type {} not found in SceneSO.", ToString(type));
    return {};
}

Sprite SceneSO::GetSceneImage(SceneType type) const {
    for (const SceneData& scene : sceneList) {
        // An entry without a picture gives an empty handle here with no warning from this method;
        // the warning below is for a missing entry.
        if (scene.sceneType == type) return scene.sceneImage.Load();
    }
    Log::Warning("Image for scene type {} not found in SceneSO.", ToString(type));
    return {};
}
