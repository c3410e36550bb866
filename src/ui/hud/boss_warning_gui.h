#pragma once

#include <string>

#include "engine/graphics/paint/sprite.h"
#include "framework/singletons/scene_singleton.h"

class Image;
class Label;

/// An icon that circles the middle of its parent to show where a boss is, with its distance. Up is straight ahead.
class BossWarningGUI final : public Component {
public:
    struct Settings {
        Ref<Image> iconBoss;
        Ref<Label> txtDistance;
        float offset = 0;  ///< The circle's radius, in canvas units.
        float dangerDistance = 5;
    } settings;

    Image& IconBoss() const { return *settings.iconBoss; }
    SceneObject* Boss() const { return _boss.Get(); }
    /// No boss hides the icon; no icon keeps the last one.
    void SetBoss(Ref<SceneObject> boss, const Sprite& icon);
    /// Also colours the text: red within the danger distance, else green.
    std::string GetDistance(Vec3 worldOffset);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> _player;
    Ref<SceneObject> _boss;
    Ref<SceneObject> _mainCamera;
};

/// Holds the scene's indicator.
class GuiSpaceManager final : public PimEx::SceneSingleton<GuiSpaceManager> {
public:
    struct Settings {
        Ref<BossWarningGUI> bossWarningGUI;
    } settings;

    /// Null in a scene without one.
    static BossWarningGUI* Indicator() { return Current() ? Current()->settings.bossWarningGUI.Get() : nullptr; }
};
