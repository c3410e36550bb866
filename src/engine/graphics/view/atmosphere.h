#pragma once

#include "engine/core/color.h"

/// Sky, fog and light. A surface in full sun shows its colour times (ambient + sunlight), one in shade times ambient.
struct Atmosphere {
    Color skyTop = 0x40A8FF;
    Color skyMiddle = 0x9EDEFF;
    Color fog = 0xFFE0EC;  ///< Also the sky at and below the horizon.
    float stars = 0;       ///< Brightness, 0 to 1.
    float fogStart = 28;
    float fogEnd = 260;
    Vec3 toSun{-0.30f, 0.86f, -0.41f};
    Color sunlight = 0x3D401F;
    Color ambientAbove = 0xCCC9EB;  ///< On faces that look up.
    Color ambientBelow = 0xCCB0C2;
};

enum class PlaneStyle {
    Waves,    ///< Long thick folds with glints: chocolate, honey, dunes when still.
    Cells,    ///< A net of bright veins: water, lava, a sunlit sea floor.
    Patches,  ///< Soft blotches with specks: grass, snow, sand.
    Tiles,    ///< A checkerboard with seams: a floor, a picnic cloth.
};

/// The look of an EndlessPlane; the defaults are a chocolate sea.
struct PlaneLook {
    PlaneStyle style = PlaneStyle::Waves;
    Color deep = 0x70361F;
    Color shallow = 0x944F2A;
    Color highlight = 0xDB9E6B;
    Color distant = 0xCC7A54;  ///< What it fades to before the fog takes over.
    float scale = 1;           ///< Larger gives smaller features; at 1 they are about 4 m across.
    float speed = 1;           ///< 0 for solid ground.
    bool glows = false;        ///< Takes no shadows.
};
