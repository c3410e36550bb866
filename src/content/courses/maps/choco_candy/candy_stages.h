#pragma once

#include "content/courses/kit/stage_builder.h"

// The stage kinds of the chocolate sea. Speeds are metres, or degrees, a second.
namespace Candy {

/// A wafer that ferries the player a long way, under red liquorice bars that must be jumped on the way.
struct WaferFerry {
    int bars = 1;
    float speed = 2.7f;

    void Build(StageBuilder& stage) const;
};

/// Four lollipops that turn round a hub like a roundabout, and carry the player across.
struct LollipopWheel {
    float speed = 28;  ///< Negative turns the other way.

    void Build(StageBuilder& stage) const;
};

/// Upright pairs of red lollipops whose heads sweep through a walkway.
struct LollipopMills {
    int count = 2;
    float speed = 60;

    void Build(StageBuilder& stage) const;
};

/// A row of jellies, each of which bounces the player on to the next.
struct Jellies {
    int count = 2;
    float rise = 0;  ///< Of the landing after them, up to 1.5 m.

    void Build(StageBuilder& stage) const;
};

/// A jelly that hurls the player over a wide gap.
struct JellyLauncher {
    float gap = 7;

    void Build(StageBuilder& stage) const;
};

}  // namespace Candy
