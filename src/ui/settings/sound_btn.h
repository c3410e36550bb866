#pragma once

#include "engine/scene/component.h"

/// Plays the click after its button has acted, instead of before: for a button that switches the sound on.
class SoundBtn final : public Component {
public:
    /// Gives every other button of the run its click.
    static void HearEveryButton();

private:
    void OnFirstFrame() override;
};
