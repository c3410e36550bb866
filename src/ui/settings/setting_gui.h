#pragma once

#include "engine/scene/component.h"

/// The settings panel's switches for music, sound effects and vibration.
class SettingGUI final : public Component {
public:
    /// What each switch shows while it is on.
    struct Settings {
        Ref<SceneObject> onBG;
        Ref<SceneObject> onFX;
        Ref<SceneObject> onVibarate;
    } settings;

    void ButtonBG();
    void ButtonSFX();
    void ButtonVibarate();
    /// Opens or closes the panel.
    void ButtonSetting() { Object().SetActive(!Object().IsActive()); }

private:
    void OnEnable() override { ShowSaved(); }
    void ShowSaved() const;
};
