#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"

class DrawList;

/// Something flat that is drawn over the scene or stands within it, such as a canvas. Between StartPainting and
/// StopPainting it is asked to paint in each frame that is drawn, and in no other.
class Painter {
public:
    /// Where the painter's x-y plane lies. It reads the right way round to someone looking along its z axis.
    struct WorldPlacement {
        Mat4 matrix{1};
        float radius = 1;  ///< In its own units: all it paints is within this of the origin.
        int layer = 0;
        bool faceCamera = false;  ///< Keeps only the matrix's position and scale.
        bool onTop = false;       ///< Shows through whatever is in front.
        float maxDistance = 120;  ///< It fades out towards this many metres.
        float minDistance = 0;    ///< And towards this many, for what would fill the screen as the camera passes.
    };

    Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    virtual ~Painter() { StopPainting(); }

    /// In the order they started.
    static std::span<Painter* const> All();

    /// None for a painter on the screen.
    virtual std::optional<WorldPlacement> Placement() const { return std::nullopt; }
    /// On the screen, higher is in front, and among equals the one that started later. The world sorts by distance.
    virtual int SortOrder() const { return 0; }
    virtual void Paint(DrawList& list) = 0;

protected:
    void StartPainting();
    void StopPainting();

private:
    bool _painting = false;
};
