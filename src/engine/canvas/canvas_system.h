#pragma once

#include <span>
#include <vector>

#include "engine/canvas/pointer_track.h"
#include "engine/scene/engine.h"

class Canvas;

/// Knows the enabled canvases, and turns each frame's touches and mouse into their pointer events.
class CanvasSystem final : public FrameSystem {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// Back to front.
    std::span<Canvas* const> ScreenCanvases() const { return _onScreen; }
    std::span<Canvas* const> WorldCanvases() const { return _inWorld; }

    /// Seconds that go on even while the engine is frozen.
    double WallTime() const { return _wallTime; }

private:
    void OnPhase(FramePhase phase) override;
    void FollowTouches();
    void FollowMouse();

    std::vector<Canvas*> _onScreen;
    std::vector<Canvas*> _inWorld;
    std::vector<PointerTrack> _fingers;
    PointerTrack _mouse{kMousePointer};
    double _wallTime = 0;
};
