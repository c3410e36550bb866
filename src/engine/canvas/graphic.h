#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class DrawList;

/// Something drawn in its object's UiRect.
class Graphic : public Component {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// Whether pointers stop at its rectangle, seen or not.
    virtual bool IsPointerTarget() const { return false; }
    /// `greyed` is set within a button that cannot be pressed.
    virtual void Paint(DrawList& list, const Rect& rect, bool greyed) = 0;

protected:
    static Color Greyed(Color color) {
        const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
        return Mix(color, {light * 0.9f, light * 0.88f, light, color.a}, 0.9f);
    }
};
