/*
 * Looks a scene type up in the catalogue before loading it, so a type without a registered scene
 * leaves the current scene and its record as they are.
 */
#include "data/splash_scene_manager.h"

#include "engine/graphics/paint/sprite.h"

void SplashSceneManager::OnCreate() {
    PersistentSingleton::OnCreate();
    if (!settings.sceneSO) settings.sceneSO = Resources::Find<::SceneSO>(::SceneSO::kResource);
}

Sprite SplashSceneManager::GetCurrentSceneImage() const { return SceneSO().GetSceneImage(_currentScene); }

bool SplashSceneManager::LoadSence(SceneType type) {
    const std::string name = FindSceneName(type);
    if (name.empty()) return false;
    _currentScene = type;
    return Scenes::Load(name);
}

bool SplashSceneManager::OpenMap(SceneType map) {
    // Checked first, or the player would be left in the loading scene with no way out.
    if (FindSceneName(map).empty() || !LoadSence(SceneType::SecondLoading)) return false;
    // LoadSence has just recorded SecondLoading; the map replaces it, so the loading scene finds
    // its destination here. Set before that call, it would be overwritten.
    _currentScene = map;
    return true;
}

std::string SplashSceneManager::FindSceneName(SceneType type) const {
    std::string name = SceneSO().GetSceneName(type);
    if (Scenes::IsRegistered(name)) return name;
    Log::Error("There is no scene for {}.", ToString(type));
    return {};
}
