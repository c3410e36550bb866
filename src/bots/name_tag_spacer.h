#pragma once

#include "engine/scene/component.h"

/// Beside the AIBotManager: where two bots' name tags would overlap on the screen, fades one of them out.
class NameTagSpacer final : public Component {
    void OnAfterFrame() override;
};
