#pragma once

#include "data/scene_type.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Label;
struct SceneSO;

/// One map's card on the home screen, beside its Button: picture, progress, lock and badges. A card for Home is inert.
class ButtonMap final : public Component {
public:
    struct Settings {
        const SceneSO* sceneSO = nullptr;
        ::SceneType sceneType = ::SceneType::Home;
        Ref<Image> avatarImage;
        Ref<Label> txtProgress;
        Ref<Image> fill;
        // These four are found among the children by name when they are not set.
        Ref<SceneObject> lockParent;
        Ref<Button> buttonUnlock;
        Ref<SceneObject> goMostPlayer;
        Ref<SceneObject> goNewMode;
    } settings;

    static constexpr int kBadgeCount = 3;
    static constexpr int kNoBadge = -1;

    ::SceneType SceneType() const { return settings.sceneType; }
    /// False for a map that this build of the game cannot open.
    bool HasScene() const;

    bool RequiresAdUnlock() const { return _requiresAdUnlock; }
    void SetRequiresAdUnlock(bool required) { _requiresAdUnlock = required; }
    bool IsUnlocked() const;

    void ApplyVisibleBadge(int visibleIndexAmongActive);
    void Refresh();
    void RefreshBadges();

    void OpenMap();
    void OnClickUnlock();
    void GrantUnlockFromAd();

    /// An authoring aid: shows the picture and names the object after its map.
    void SetData();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    bool IsInert() const { return settings.sceneType == ::SceneType::Home; }
    void FindNamedChildren();
    void ShowPicture();
    float Progress() const;

    Ref<Button> _buttonMap;
    bool _requiresAdUnlock = false;
    int _visibleBadgeIndex = kNoBadge;
};
