#pragma once

#include "engine/scene/component.h"

/// While its screen is open the play session stands still: no play time, no countdowns.
class PlayPauser : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A player who died just before the screen opened comes back behind it, which would start play again.
    void OnFrame() override { Pause(); }
    static void Pause();
};
