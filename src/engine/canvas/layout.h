#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/canvas/ui_rect.h"

/// Marks a child that its parent's layout leaves where it is.
class IgnoreLayout final : public Component {};

/// Arranges the active children of its object, and again whenever they come, go or change their order.
class Layout : public Component {
public:
    /// At once: needed only after resizing a child, or to read the result in the same frame.
    void Rebuild();

protected:
    /// Puts the child's centre at a point of this object's space.
    static void CenterAt(UiRect& child, Vec2 point);

private:
    void OnEnable() override { _signature = 0; }
    void OnAfterFrame() override;
    virtual void Arrange(UiRect& area, std::span<UiRect* const> children) = 0;
    std::size_t Signature() const;

    std::size_t _signature = 0;
    std::vector<UiRect*> _children;
};

/// A row from left to right, or a column from the top down, of children that keep their own sizes.
class StackLayout final : public Layout {
public:
    struct Settings {
        bool vertical = false;
        float spacing = 0;
        float padding = 0;  ///< Before the first and after the last.
        Vec2 align = Anchor::kCenter;
        bool fitContent = false;  ///< Takes the length of its children.
    } settings;

private:
    void Arrange(UiRect& area, std::span<UiRect* const> children) override;
};

/// Equal cells in rows from the top, centred as a block.
class GridLayout final : public Layout {
public:
    struct Settings {
        Vec2 cellSize{100, 100};
        Vec2 spacing{0};
        float padding = 0;
        int columns = 0;          ///< 0 for as many as fit.
        bool fitContent = false;  ///< Takes the height of its rows.
        bool centerLastRow = false;
    } settings;

private:
    void Arrange(UiRect& area, std::span<UiRect* const> children) override;
};
