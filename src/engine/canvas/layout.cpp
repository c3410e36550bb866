/*
 * Places the active children of an object in a line or a grid. After each frame a hash of the
 * area's size and its active children is compared with the stored one, and a difference leads to
 * Rebuild, which gathers the children, has the subclass arrange them and stores the new hash. Both
 * arrangements measure their content first, then resize the area if asked, and only then read its
 * rectangle to place the children.
 */
#include "engine/canvas/layout.h"

void Layout::Rebuild() {
    _children.clear();
    for (const SceneObject* child : Object().Children()) {
        UiRect* rect = child->Get<UiRect>();
        if (rect && child->IsActive() && !child->Get<IgnoreLayout>()) _children.push_back(rect);
    }
    Arrange(Object().Require<UiRect>(), _children);
    // Taken after Arrange, which may resize the area; an earlier hash would differ at the next
    // check and cause a needless rebuild.
    _signature = Signature();
}

void Layout::CenterAt(UiRect& child, Vec2 point) {
    // The child's rectangle is relative to its own origin, so subtracting its centre puts the
    // middle at the point wherever the pivot is.
    child.Object().SetLocalPosition(Vec3(point - child.LocalRect().Center(), 0));
}

void Layout::OnAfterFrame() {
    if (Signature() != _signature) Rebuild();
}

std::size_t Layout::Signature() const {
    std::size_t signature = 1;
    // Multiplying before mixing in the next value makes the order count, so swapped siblings give
    // another hash.
    const auto add = [&](std::size_t value) { signature = signature * 1000003 ^ value; };
    const Vec2 size = Object().Require<UiRect>().Size();
    add(std::hash<float>{}(size.x));
    add(std::hash<float>{}(size.y));
    for (const SceneObject* child : Object().Children()) {
        if (child->IsActive()) add(std::hash<const void*>{}(child));
    }
    return signature;
}

void StackLayout::Arrange(UiRect& area, std::span<UiRect* const> children) {
    const int along = settings.vertical ? 1 : 0;
    const int across = 1 - along;
    // Starts one spacing short because the loop adds one after every child: three of 50 with
    // spacing 10 and padding 5 give 10 - 10 + 3 * 60 = 180.
    float length = 2 * settings.padding - (children.empty() ? 0 : settings.spacing);
    for (const UiRect* child : children) length += child->Size()[along] + settings.spacing;
    if (settings.fitContent) {
        Vec2 size = area.Size();
        size[along] = length;
        area.SetSize(size);
    }

    const Rect box = area.LocalRect();
    const float start = box.min[along] + (box.size[along] - length) * settings.align[along];
    float used = settings.padding;
    for (UiRect* child : children) {
        const Vec2 size = child->Size();
        const float middle = used + size[along] / 2;
        Vec2 center;
        // Children run from the top down while y points up, so a column is measured from its far
        // end: in a length of 180, a first child with its middle at 30 lands 150 above the start.
        center[along] = start + (settings.vertical ? length - middle : middle);
        center[across] =
            box.min[across] + size[across] / 2 + (box.size[across] - size[across]) * settings.align[across];
        CenterAt(*child, center);
        used += size[along] + settings.spacing;
    }
}

void GridLayout::Arrange(UiRect& area, std::span<UiRect* const> children) {
    const Vec2 step = settings.cellSize + settings.spacing;
    // A row has one gap fewer than cells, hence the extra spacing: width 340, padding 10, cells of
    // 100 and gaps of 10 give 330 / 110 = 3. An area too narrow for one cell still gets one
    // column, which keeps the divisions below valid.
    const int fitting = FloorToInt((area.Width() - 2 * settings.padding + settings.spacing.x) / step.x);
    const int columns = settings.columns > 0 ? settings.columns : std::max(1, fitting);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    // Spacing lies only between cells, so without any there is none to take back.
    const Vec2 block = rows > 0 ? step * Vec2(columns, rows) - settings.spacing : Vec2(0);
    if (settings.fitContent) area.SetSize({area.Width(), block.y + 2 * settings.padding});

    const Rect box = area.LocalRect();
    const Vec2 first{box.Center().x + (settings.cellSize.x - block.x) / 2,
                     box.Max().y - settings.padding - settings.cellSize.y / 2};
    const int gaps = rows * columns - static_cast<int>(children.size());
    int index = 0;
    for (UiRect* child : children) {
        child->SetSize(settings.cellSize);
        const int row = index / columns;
        // Half the empty cells centres the last row: 7 children in 3 columns leave 2 gaps, so the
        // last one moves one step, to the middle column.
        const float indent = settings.centerLastRow && row == rows - 1 ? static_cast<float>(gaps) / 2 : 0;
        CenterAt(*child, first + step * (Vec2(index % columns, -row) + Vec2(indent, 0)));
        ++index;
    }
}
