#pragma once

#include <vector>

#include "data/scene_type.h"
#include "engine/scene/component.h"

class ButtonMap;

/// Decides from the remote lists which map cards the home screen shows, in what order, and which are locked. The nth
/// entry of the button list is the rank of the scene's nth card; 0, or no entry, hides it.
class ChooseGameManager final : public Component {
public:
    struct Settings {
        Ref<SceneObject> btnParent;  ///< Its children are the cards, each made from a template.
    } settings;

    void OpenMode(SceneType sceneType);
    void BtnGuess() { OpenMode(SceneType::Guess); }
    void BtnEvolution() { OpenMode(SceneType::JumpEvolution); }
    void BtnWorm() { OpenMode(SceneType::Worm); }
    void BtnKpop() { OpenMode(SceneType::Kpop); }
    void BtnSquid() { OpenMode(SceneType::Squid); }
    void BtnSquidGame() { BtnSquid(); }
    void BtnChirstmas() { OpenMode(SceneType::Chirstmas); }
    void BtnChocoCandy() { OpenMode(SceneType::ChocoCandy); }
    void BtnHoney() { OpenMode(SceneType::Honey); }
    void BtnWatermelon() { OpenMode(SceneType::Watermelon); }

private:
    struct Card {
        Ref<ButtonMap> button;
        int id = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void SortById();

    std::vector<Card> _buttons;
};
