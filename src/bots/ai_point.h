#pragma once

#include <vector>

#include "engine/scene/component.h"

/// A waypoint of the bots.
class AiPoint final : public Component {
public:
    struct Settings {
        float timeRestMin = 0;
        float timeRestMax = 2;
        bool isRest = false;
        bool isEnd = false;                    ///< Passes on to its successors.
        std::vector<Ref<AiPoint>> nextPoints;  ///< Left empty, they are the points of its children.
    } settings;

    bool IsEnd() const { return settings.isEnd; }
    /// Drawn anew each time.
    float TimeRest() const { return settings.isRest ? Random().Range(settings.timeRestMin, settings.timeRestMax) : 0; }
    /// A random successor, or null.
    AiPoint* GetNextPoint() const;

private:
    void OnCreate() override;
};
