/*
 * Splits the screen into square cells and hashes what is painted on each, so that only cells whose
 * hash differs from the one the kept picture was painted for are painted again. Update hashes the
 * draw list, compares the result with the last frame's, and either gives up for this frame or
 * repaints the stale areas and notes which cells came out blank. Draw then lays the rest of the
 * picture over the bound framebuffer. The hashes and _empty share one index, given by Cell, with
 * row 0 at the bottom as in clip space.
 */
#include "platform/gl/screen_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/graphics/paint/rects.h"
#include "engine/graphics/paint/sprite_source.h"

namespace {

constexpr int kCellPixels = 16;
/// Each area costs a pass over the whole list, so beyond this many they are repainted as one.
constexpr std::size_t kMostAreas = 8;

// The result depends on the order of the values, so two triangles painted the other way round give
// another hash. The multiplication carries bits only upwards, and the rotation brings the high
// ones back down for the next round.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    return std::rotl((hash ^ value) * 0x9E3779B97F4A7C15, 29);
}

/// For values without padding. Only the bytes are read, so glm's user-provided constructors do no harm.
template <class T>
std::uint64_t MixedBytes(std::uint64_t hash, const T& value) {
    // Rounded up to whole words and zeroed first: a value of 12 bytes takes two words, and the 4
    // bytes that it does not fill are 0 every time.
    std::uint64_t words[(sizeof(T) + 7) / 8] = {};
    std::memcpy(words, &value, sizeof(T));  // NOLINT(bugprone-undefined-memory-manipulation)
    for (const std::uint64_t word : words) hash = Mixed(hash, word);
    return hash;
}

// Whatever changes how a batch looks, apart from its vertices, has to be mixed in here, or its
// cells would keep their old painting. A sprite whose content is a Target mixes in the frame
// number, so its cells count as changed in every frame, even if the list stays the same.
std::uint64_t FingerprintOf(const DrawList::Batch& batch, std::uint64_t frame) {
    const SpriteSource* source = batch.sprite.Source().get();
    const bool isLive = source && std::holds_alternative<SpriteSource::Target>(source->content);
    std::uint64_t hash = Mixed(static_cast<std::uint64_t>(batch.brush) + 1, isLive ? frame << 8 : 0);
    hash = MixedBytes(Mixed(hash, reinterpret_cast<std::uintptr_t>(source)), batch.pixelHeight);
    return batch.clip ? MixedBytes(hash, *batch.clip) : hash;
}

}  // namespace

ScreenCache::ScreenCache(ShaderLibrary& shaders, PaintPass& paintPass, GraphicsDevice::Figures& figures)
    : _shaders(shaders), _paintPass(paintPass), _figures(figures) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _runBuffer);
    PointAtFloats(0, 2, sizeof(Vec2), 0);
}

bool ScreenCache::Update(const DrawList& list, glm::ivec2 size) {
    // A new size zeroes all the hashes, so the first list with paint on it counts as wholly moving
    // and gives false.
    if (std::exchange(_size, size) != size) {
        // Rounded up: 1080 pixels make 68 cells, the last of which reaches 8 pixels past the edge.
        _cells = (size + kCellPixels - 1) / kCellPixels;
        const std::size_t cells = static_cast<std::size_t>(_cells.x) * static_cast<std::size_t>(_cells.y);
        for (Fingerprints* each : {&_now, &_before, &_kept}) each->assign(cells, 0);
        _empty.assign(cells, 0);
    }
    ++_frame;
    _before.swap(_now);
    TakeFingerprints(list);
    if (IsMostlyMoving()) {
        Forget();
        return false;
    }
    Repaint(list);
    return true;
}

// A 0 matches no painted cell, since TakeFingerprints makes those odd.
void ScreenCache::Forget() { std::ranges::fill(_kept, 0); }

void ScreenCache::TakeFingerprints(const DrawList& list) {
    std::ranges::fill(_now, 0);
    const Vec2 cellsPerClipUnit = Vec2(_size) / (2.0f * kCellPixels);
    for (const DrawList::Batch& batch : list.Batches()) {
        const std::uint64_t ofBatch = FingerprintOf(batch, _frame);
        for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 3) {
            std::uint64_t hash = ofBatch;
            Vec2 low(1);
            Vec2 high(-1);
            for (const DrawList::Vertex& vertex : list.Vertices().subspan(static_cast<std::size_t>(first), 3)) {
                hash = MixedBytes(hash, vertex);
                low = glm::min(low, Vec2(vertex.position));
                high = glm::max(high, Vec2(vertex.position));
            }
            // Takes the cells under the triangle's bounding box, which may be more than it
            // touches. On a screen 100 pixels wide there are 3.125 cells to a clip unit, so x from
            // -0.5 to 0.25 gives columns 1 to 3.
            const glm::ivec2 from = (glm::max(low, -1.0f) + 1.0f) * cellsPerClipUnit;
            const glm::ivec2 to = glm::min(glm::ivec2((glm::min(high, 1.0f) + 1.0f) * cellsPerClipUnit), _cells - 1);
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    std::uint64_t& cell = _now[Cell(x, y)];
                    // The lowest bit is set so that a painted cell never hashes to 0, which stands
                    // for nothing painted.
                    cell = Mixed(cell, hash) | 1;
                }
            }
        }
    }
}

// More than two thirds of the painted cells must differ from the last frame: of 90, 60 are not
// enough and 61 are. Cells that have just become bare do not count.
bool ScreenCache::IsMostlyMoving() const {
    int painted = 0;
    int moving = 0;
    for (std::size_t i = 0; i < _now.size(); ++i) {
        painted += _now[i] != 0;
        moving += _now[i] != 0 && _now[i] != _before[i];
    }
    return moving * 3 > painted * 2;
}

template <class Includes, class Visit>
void ScreenCache::ForEachRun(Includes includes, Visit visit) const {
    for (int y = 0; y < _cells.y; ++y) {
        for (int x = 0; x < _cells.x; ++x) {
            const int from = x;
            while (x < _cells.x && includes(Cell(x, y))) ++x;
            if (x > from) visit(Rect{Vec2(from, y) * float{kCellPixels}, Vec2(x - from, 1) * float{kCellPixels}});
        }
    }
}

void ScreenCache::Repaint(const DrawList& list) {
    _staleAreas.clear();
    ForEachRun([&](std::size_t cell) { return _now[cell] != 0 && _now[cell] != _kept[cell]; },
               [&](Rect area) {
                   // The area is grown by a pixel so that runs which only touch, such as those of
                   // neighbouring rows, are joined too. The vector keeps its size while erase_if
                   // is at work, so once it holds kMostAreas, a new run is joined with all of
                   // them.
                   std::erase_if(_staleAreas, [&](const Rect& other) {
                       if (!HasArea(Overlap(Grown(area, Vec2(1)), other)) && _staleAreas.size() < kMostAreas)
                           return false;
                       area = Joined(area, other);
                       return true;
                   });
                   _staleAreas.push_back(area);
               });
    // Cells that are now bare were not repainted and keep old pixels in the picture, but the 0
    // copied here makes Draw pass them over.
    _kept = _now;
    if (_staleAreas.empty()) return;

    _picture.Resize(_size);
    glBindFramebuffer(GL_FRAMEBUFFER, _picture.Id());
    glViewport(0, 0, _size.x, _size.y);
    _paintPass.Repaint(list, _staleAreas);
    // This reads from the bound framebuffer, so the picture's must still be bound.
    FindEmptyCells();
}

void ScreenCache::FindEmptyCells() {
    for (const Rect& area : _staleAreas) {
        // The areas are whole cells, and may reach past the screen's far edges.
        const glm::ivec2 first = glm::ivec2(glm::round(area.min)) / kCellPixels;
        const glm::ivec2 end = glm::min(glm::ivec2(glm::round(area.Max())) / kCellPixels, _cells);
        const int left = first.x * kCellPixels;
        const int width = std::min(end.x * kCellPixels, _size.x) - left;
        if (width <= 0) continue;
        // A row of cells at a time, so that what is read back stays a strip however much was repainted: a whole
        // screen at once would be kept as megabytes for the rest of the run.
        for (int y = first.y; y < end.y; ++y) {
            const int bottom = y * kCellPixels;
            const int height = std::min(kCellPixels, _size.y - bottom);
            if (height <= 0) break;
            _readBack.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
            glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, _readBack.data());
            // Each cell is taken as empty until one of its pixels proves otherwise.
            for (int x = first.x; x < end.x; ++x) _empty[Cell(x, y)] = 1;
            for (int row = 0; row < height; ++row) {
                const std::uint32_t* pixel =
                    &_readBack[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)];
                for (int column = 0; column < width; ++column) {
                    // Premultiplied, so that a cell whose every byte is 0 shows nothing at all.
                    if (pixel[column] != 0) _empty[Cell(first.x + column / kCellPixels, y)] = 0;
                }
            }
        }
    }
}

void ScreenCache::Draw() {
    _corners.clear();
    ForEachRun([&](std::size_t cell) { return _kept[cell] != 0 && _empty[cell] == 0; },
               [&](const Rect& run) {
                   const Vec2 low = run.min * 2.0f / Vec2(_size) - 1.0f;
                   // The last cells may reach past the screen: at a width of 1080, an end at 1088
                   // would give about 1.015.
                   const Vec2 high = glm::min(run.Max() * 2.0f / Vec2(_size) - 1.0f, 1.0f);
                   _corners.insert(_corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
               });
    if (_corners.empty()) return;

    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _runBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_corners).size_bytes()), _corners.data(),
                 GL_STREAM_DRAW);
    _shaders.Use("overlay");
    glBindTexture(GL_TEXTURE_2D, _picture.Texture());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // Depth testing stays off and blending on after this; ScenePass::SetView sets both again.
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size()));
    _figures.triangles += static_cast<int>(_corners.size() / 3);
    ++_figures.drawCalls;
}
