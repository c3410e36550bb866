#pragma once

#include <optional>

#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_rect.h"

/// Shows a larger child through its own rectangle, moved by dragging, inertia and the wheel, in real time. Its object
/// also needs a clipping UiGroup and a pointer target.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    struct Settings {
        Ref<UiRect> content;  ///< Anchored and pivoted at the top.
        Ref<UiRect> thumb;    ///< Optional: shows the visible share along its parent, and hides when all fits.
    } settings;

    /// In canvas units from the start.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    void SetOffset(float offset);
    /// Scrolls just far enough to show that part of the content.
    void Reveal(const UiRect& item);

private:
    void OnDisable() override;
    void OnAfterFrame() override;
    /// A finger that comes down on a gliding list stops it, as it would a sheet of paper.
    void OnDragPossible(const PointerEvent& /*event*/) override { _velocity = 0; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void Show() const;

    std::optional<int> _pointer;
    float _offset = 0;
    float _offsetLastFrame = 0;
    float _velocity = 0;
};
