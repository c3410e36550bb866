#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/paint_pass.h"

/// Keeps the screen's painting from frame to frame, and repaints only the cells of it that have changed. On a
/// processor, laying one finished picture over the world costs a fraction of the many coats that it is made of.
class ScreenCache {
public:
    ScreenCache(ShaderLibrary& shaders, PaintPass& paintPass, GraphicsDevice::Figures& figures);

    /// Brings the kept picture up to date, and may leave another framebuffer bound. Gives false when so much is moving
    /// that the list is better drawn as it is.
    bool Update(const DrawList& list, glm::ivec2 size);
    /// Lays the picture over the bound framebuffer, after an Update that gave true.
    void Draw();
    /// Has the next Update repaint everything.
    void Forget();

private:
    /// What is painted on each cell, row by row, as a hash; 0 for nothing.
    using Fingerprints = std::vector<std::uint64_t>;

    void TakeFingerprints(const DrawList& list);
    bool IsMostlyMoving() const;
    void Repaint(const DrawList& list);
    /// Reads back what was repainted, to find the cells in it that were left wholly empty.
    void FindEmptyCells();
    /// Calls with the area, in pixels, of each unbroken run of cells in a row that `includes` accepts.
    template <class Includes, class Visit>
    void ForEachRun(Includes includes, Visit visit) const;
    /// Where the cell at column `x` of row `y` is kept.
    std::size_t Cell(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_cells.x) + static_cast<std::size_t>(x);
    }

    ShaderLibrary& _shaders;
    PaintPass& _paintPass;
    GraphicsDevice::Figures& _figures;
    /// Read at the middles of its texels, where the nearest texel is the whole answer.
    Framebuffer _picture{Framebuffer::Depth::None, Framebuffer::Reading::Nearest};
    GlObject _layout = GlObject::VertexArray();
    GlObject _runBuffer = GlObject::Buffer();

    glm::ivec2 _size{0};
    glm::ivec2 _cells{0};
    std::uint64_t _frame = 0;
    Fingerprints _now;
    Fingerprints _before;
    Fingerprints _kept;
    /// 1 where the kept picture has a cell painted on but left wholly empty, such as the middle of a ring, which then
    /// needs no laying over the world.
    std::vector<std::uint8_t> _empty;
    std::vector<std::uint32_t> _readBack;
    std::vector<Rect> _staleAreas;
    std::vector<Vec2> _corners;
};
