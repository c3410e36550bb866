/*
 * Shows a message and hides it again after a delay.
 */
#include "ui/mess_gui.h"

#include "engine/canvas/label.h"

void MessGUI::ShowMess(std::string_view mess) {
    // The toast's own active state tells whether a message is showing.
    if (Toast().IsActive()) return;
    settings.txtMess->SetText(mess);
    Toast().SetActive(true);
    CallLater(settings.timeShowMess, [this] { HideMess(); });
}

void MessGUI::HideMess() { Toast().SetActive(false); }

SceneObject& MessGUI::Toast() const { return settings.toast ? *settings.toast : settings.txtMess->Object(); }
