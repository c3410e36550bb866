#pragma once

#include "engine/scene/component.h"
#include "engine/storage/preferences.h"

/// Explains one control to a new player, and goes for good once that control has been used.
class ControlHint final : public Component {
public:
    void MarkUsed() {
        if (!Object().IsActive()) return;
        Preferences::SetInt(Key(), 1);
        Object().SetActive(false);
    }

private:
    PreferenceKey Key() const { return {"ControlUsed", Object().Name()}; }
    void OnCreate() override { Object().SetActive(Preferences::GetInt(Key()) != 1); }
};
