#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace AccessorySystem {

class UITabs;

/// A button of a UITabs strip. It grows while it is the current one.
class UIButtonTab final : public Component {
public:
    struct Settings {
        Ref<SceneObject> objSelect;
    } settings;

    void Init(UITabs& tabs, int index);
    int Index() const { return _index; }
    void ButtonSelect();
    void ActiveSelect(bool active);

private:
    Ref<UITabs> _tabs;
    int _index = 0;
    Vec2 _restingSize{0};
    Tween _growth;
};

struct TabData {
    Ref<UIButtonTab> buttonTab;
    Ref<SceneObject> tab;
};

/// A strip of buttons that each show one page. It starts on the first.
class UITabs final : public Component {
public:
    struct Settings {
        std::vector<TabData> listTab;
    } settings;

    void Select(UIButtonTab& button);

private:
    void OnFirstFrame() override;
    void ShowCurrent(bool show) const;

    Ref<UIButtonTab> _currentTab;
};

}  // namespace AccessorySystem
