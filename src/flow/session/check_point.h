#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "flow/session/map.h"

/// A place to respawn, on a direct child of the session's checkpoint parent that also carries the trigger collider.
class CheckPoint final : public Component {
public:
    struct Settings {
        Ref<SceneObject> parentGroup;  ///< The visible part; without one the checkpoint has no looks.
        Ref<SceneObject> posPlayer;    ///< The respawn pose.
        std::vector<Ref<Map>> showMaps;
        Ref<SceneObject> off;  ///< The look until it is reached.
        Ref<SceneObject> on;
    } settings;

    /// The place in the course, given by the session.
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    SceneObject* ParentGroup() const { return settings.parentGroup.Get(); }
    SceneObject& PosPlayer() const { return *settings.posPlayer; }
    const std::vector<Ref<Map>>& MapActive() const { return settings.showMaps; }
    bool CanShowPopup() const { return _canShowPopup; }
    void SetCanShowPopup(bool can) { _canShowPopup = can; }

    /// Takes the reached look once the respawn checkpoint is this one or a later one.
    void CheckActive();

private:
    void OnCreate() override;
    void ShowReached(bool reached);

    int _id = 0;
    bool _canShowPopup = true;
};
