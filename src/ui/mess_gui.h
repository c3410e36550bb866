#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Label;

/// The toast: one short message at a time.
class MessGUI final : public Component {
public:
    struct Settings {
        Ref<Label> txtMess;
        Ref<SceneObject> toast;  ///< What is shown and hidden; the text's own object when unset.
        float timeShowMess = 2;  ///< In game time.
    } settings;

    /// Dropped while another is showing.
    void ShowMess(std::string_view mess);
    void HideMess();

private:
    void OnCreate() override { HideMess(); }
    SceneObject& Toast() const;
};
