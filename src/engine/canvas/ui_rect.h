#pragma once

#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

class Canvas;

/// An object's rectangle on a canvas, anchored in the rectangle of its parent. The object's local position is the
/// pivot's, so moving, turning and scaling the object work as anywhere else. On a screen canvas, world positions are
/// screen pixels.
class UiRect final : public Component {
public:
    /// Adds a child object with a rectangle.
    static UiRect& AddTo(SceneObject& parent, std::string name, const Placement& placement);

    UiRect& Place(const Placement& placement);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return _pivot; }
    /// Keeps the anchored position, so the rectangle shifts.
    void SetPivot(Vec2 pivot);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-_pivot * _size, _size}; }
    Vec3 WorldCenter() const { return Object().ToWorld(Vec3(LocalRect().Center(), 0)); }

    /// Null when there is none above it.
    Canvas* FindCanvas() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    /// The upright box around it, in pixels.
    Rect ScreenRect() const;

private:
    void OnEnable() override;
    Rect ParentRect() const;
    /// Follows a change of the parent's rectangle, and passes it on.
    void Refit();
    void RefitChildren() const;

    Vec2 _anchorMin = Anchor::kCenter;
    Vec2 _anchorMax = Anchor::kCenter;
    Vec2 _pivot = Anchor::kCenter;
    Vec2 _extraSize{0};
    Vec2 _size{0};
    Vec2 _anchorPoint{0};  ///< In the parent's space.
    Ref<SceneObject> _fittedTo;
};
