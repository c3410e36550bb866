#pragma once

#include <vector>

#include "engine/core/random_generator.h"
#include "engine/graphics/model/model_builder.h"
#include "engine/graphics/view/atmosphere.h"

enum class Outline { Box, Round };

/// Something to stand on, for a theme to give a look. The middle of its top is the model's origin.
struct Footing {
    enum class Role {
        Pad,    ///< A checkpoint's: round, and solid down to the floor.
        Deck,   ///< A big one that something happens on: also solid down to the floor.
        Step,   ///< A small slab, which may stand on a thin stem.
        Beam,   ///< A long narrow slab.
        Loose,  ///< A slab that moves or falls, so nothing may hold it up.
    };

    Role role = Role::Step;
    Outline outline = Outline::Box;
    Vec2 size{2};     ///< Across and along; twice the radius when round.
    float depth = 0;  ///< Of the solid part.
    float drop = 0;   ///< From the top down to the floor; 0 when it floats.
    Color color;      ///< The palette's next.
    int index = 0;    ///< Counts up along the course, for variety.
};

/// Where a piece of scenery goes. What stands still is added to `model`; what moves, as children of `object`.
struct Site {
    SceneObject& object;
    ModelBuilder& model;
    RandomGenerator& random;
    int index;           ///< Counts the sites of its kind.
    Color color;         ///< From the palette.
    float courseHeight;  ///< Of the course here, above the floor.
};

/// Everything that makes a map a place, apart from its stages.
struct Theme {
    using Dresser = void (*)(Site& site);

    Atmosphere atmosphere;
    PlaneLook floor;
    bool deadlyFloor = true;
    float floorDepth = 2.6f;    ///< Below the first pad.
    float tallestSupport = 16;  ///< Footing that is higher above the floor floats, and its pad has no ladder.
    /// Where a pad's ladder down to the floor stands, in degrees to the right of the way on: on the pad's left, behind
    /// its flag, unless what runs under the pads leaves no room to step up to it there.
    float ladderBearing = -128;

    std::vector<Color> palette{0x5CC8FF};  ///< For footing, so never red.
    Color hazard = 0xF0283C;
    Color trim = kWhite;       ///< Rungs, frames and fittings.
    Color machine = 0x5A4478;  ///< The dark parts of fans, belts, switches and guns.
    Outline steps = Outline::Box;
    void (*footing)(ModelBuilder& model, const Footing& footing) = nullptr;

    // Scenery, each optional. A site's origin is on the floor, and the player comes from its -z side.
    Dresser litter = nullptr;    ///< Up to 1 m in radius, close to the course and between its platforms.
    Dresser nearby = nullptr;    ///< Up to 3 m in radius, 8 to 20 m to the side.
    Dresser distant = nullptr;   ///< Up to 8 m in radius, 26 to 80 m to the side.
    Dresser horizon = nullptr;   ///< Up to 40 m in radius, over 100 m to the side and beyond both ends.
    Dresser sky = nullptr;       ///< Its origin hangs 14 to 30 m above the course, off to the side.
    Dresser arch = nullptr;      ///< Spans the course every 120 m or so; keep 14 m clear on either side and above.
    Dresser landmark = nullptr;  ///< Up to 16 m in radius, behind the finish.
};
