#pragma once

#include <string>

#include "data/catalogues/scene_so.h"
#include "framework/singletons/persistent_singleton.h"

/// Changes scenes by SceneType and remembers which is showing, or is about to.
class SplashSceneManager final : public PimEx::PersistentSingleton<SplashSceneManager> {
public:
    struct Settings {
        const ::SceneSO* sceneSO = nullptr;  ///< Unset: the registered scene catalogue.
    } settings;

    /// Empty when there is no scene catalogue.
    const ::SceneSO& SceneSO() const { return settings.sceneSO ? *settings.sceneSO : _noScenes; }

    SceneType CurrentScene() const { return _currentScene; }
    void SetCurrentScene(SceneType type) { _currentScene = type; }
    std::string GetCurrentSceneName() const { return ToString(_currentScene); }
    Sprite GetCurrentSceneImage() const;

    /// Changes scene at the end of the frame. A type without a scene logs an error, changes nothing and gives false.
    bool LoadSence(SceneType type);
    bool ReloadSence() { return LoadSence(_currentScene); }
    bool ReloadSenceCurrent() { return LoadSence(SceneType::SecondLoading); }
    /// Goes to a map by way of the loading scene, which finds the map in CurrentScene.
    bool OpenMap(SceneType map);

private:
    void OnCreate() override;
    /// Empty, with an error logged, when the type has no scene.
    std::string FindSceneName(SceneType type) const;

    ::SceneSO _noScenes;
    SceneType _currentScene = SceneType::Home;
};
