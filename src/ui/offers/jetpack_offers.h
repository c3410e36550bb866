#pragma once

#include "engine/scene/component.h"

class Label;

/// The jetpack offered to a falling player; the game stands still meanwhile. One variant gives a flight for each
/// advert. The other counts adverts, and after enough of them the jetpack is free for the rest of the map.
class JetpackGUI final : public Component {
public:
    struct Settings {
        Ref<SceneObject> btnGetIt;
        Ref<SceneObject> btnUseNow;
        Ref<Label> txtAds;  ///< Only in the counting variant.
    } settings;

    void ButtonGetIt();
    void ButtonGetAB();
    void ButtonUseIt();
    void ButtonClose();

private:
    void OnEnable() override;
    void OnDisable() override { Time::SetScale(1); }
    void ShowCount() const;
};

/// The jetpack offered by a walk-in zone, while the game goes on.
class JetpackWalkGUI final : public Component {
public:
    void ButtonGetIt();
    void BtnNoThanks() { Object().SetActive(false); }
};
