/*
 * Works out each rectangle from its parent's rectangle, its anchors and an extra size, and
 * converts points between the screen and the object's own space. Refit does the central work: it
 * reads the parent's LocalRect, renews the anchor point and size, and calls Refit on the children
 * when the size has changed, so a change runs down the tree. The object's local position is the
 * one record of where the pivot lies; the anchored position is derived from it.
 */
#include "engine/canvas/ui_rect.h"

#include "engine/canvas/canvas.h"

UiRect& UiRect::AddTo(SceneObject& parent, std::string name, const Placement& placement) {
    return parent.AddChild(std::move(name)).Add<UiRect>().Place(placement);
}

UiRect& UiRect::Place(const Placement& placement) {
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    _pivot = placement.pivot;
    _extraSize = placement.size;
    Refit();
    // Must follow Refit, which sets the anchor point that this position is measured from.
    SetAnchoredPosition(placement.position);
    // A new pivot shifts LocalRect even at the same size, and Refit passes on only a change of
    // size.
    RefitChildren();
    return *this;
}

Vec2 UiRect::AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }

void UiRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(_anchorPoint + position, Object().LocalPosition().z));
}

void UiRect::SetSize(Vec2 size) {
    if (size == _size) return;
    // Anchors that stretch keep their share: in a parent 200 wide with anchors 0 and 1, going from
    // 180 to 150 takes the extra size from -20 to -50.
    _extraSize += size - _size;
    Refit();
}

void UiRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refit();
    RefitChildren();
}

Canvas* UiRect::FindCanvas() const { return Object().GetInParents<Canvas>(); }

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = FindCanvas();
    if (!canvas) return Object().ToLocal(Vec3(screenPoint, 0));
    const auto spot = canvas->SpotAt(screenPoint);
    return spot ? Vec2(Object().ToLocal(canvas->Object().ToWorld(Vec3(spot->point, 0)))) : Vec2(0);
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
    const Vec3 world = Object().ToWorld(Vec3(localPoint, 0));
    const Canvas* canvas = FindCanvas();
    return canvas ? canvas->ToScreen(canvas->Object().ToLocal(world)) : Vec2(world);
}

Rect UiRect::ScreenRect() const {
    const Rect local = LocalRect();
    Vec2 min = LocalToScreen(local.min);
    Vec2 max = min;
    // On a turned rectangle any corner can be the outermost, so all four are compared, starting
    // from local.min.
    for (const Vec2& corner : {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomRight}) {
        const Vec2 point = LocalToScreen(local.min + local.size * corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

void UiRect::OnEnable() {
    if (_fittedTo != Object().Parent()) Refit();
}

Rect UiRect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const UiRect* rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect{{0, 0}, {0, 0}};
}

void UiRect::Refit() {
    const Rect parent = ParentRect();
    // Read before the anchor point is replaced below, since it is measured from the old one.
    const Vec2 anchored = AnchoredPosition();
    const Vec2 anchorPoint = parent.min + parent.size * glm::mix(_anchorMin, _anchorMax, _pivot);
    const bool moved = std::exchange(_anchorPoint, anchorPoint) != anchorPoint;
    // Under a new parent it stays wherever the change of parent put it.
    if (moved && _fittedTo == Object().Parent()) SetAnchoredPosition(anchored);
    _fittedTo = Object().Parent();

    const Vec2 size = parent.size * (_anchorMax - _anchorMin) + _extraSize;
    if (std::exchange(_size, size) != size) RefitChildren();
}

void UiRect::RefitChildren() const {
    for (const SceneObject* child : Object().Children()) {
        if (UiRect* rect = child->Get<UiRect>()) rect->Refit();
    }
}
