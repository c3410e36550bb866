#pragma once

#include "engine/core/ref.h"

class Image;

/// A bar that fills in game time while the player stands in a zone or holds its button. It completes once for each
/// entry and once for each press.
class FillGauge {
public:
    /// The bar is optional, and is emptied.
    void SetUp(Ref<Image> bar, float seconds);

    bool IsFilling() const { return _isFilling; }

    /// On every step of a contact; only the first starts a fill.
    void Enter();
    void Leave();
    void Press();
    /// A player who stands inside keeps the fill going.
    void Release();
    /// Stops and empties the bar.
    void Cancel();

    /// Once a frame. True on the first frame that begins with the bar full, which then stays full.
    bool Tick();

private:
    void Show(float amount) const;

    Ref<Image> _bar;
    float _seconds = 0;
    float _remaining = 0;
    bool _isInside = false;
    bool _isFilling = false;
};
