/*
 * Keeps the painters that have started in one list and has them paint in two separate passes, one
 * for the screen and one for a view of the world. What Placement returns decides the pass. Each
 * pass gathers turns, sorts them so that what lies in front is painted last, and then calls Paint.
 * Both passes fill the same vector of turns, so neither may be run from within a Paint.
 */
#include "engine/graphics/paint/painter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/paint/draw_list.h"
#include "engine/graphics/paint/painting.h"
#include "engine/graphics/view/viewpoint.h"
#include "engine/scene/engine.h"

namespace {

constexpr float kFadeFromShare = 0.85f;
constexpr float kNearFadeReach = 1.4f;

struct Turn {
    Painter* painter;
    Painter::WorldPlacement placement;
    float opacity;
    // Compared from left to right. The last number is the turn's place in the gathering, which
    // differs for each turn, so equals keep the order they started in although std::sort promises
    // none.
    std::tuple<int, float, std::size_t> order;
};

struct PainterState {
    std::vector<Painter*> painting;
    std::vector<Turn> turns;
};

std::vector<Turn>& Sorted(std::vector<Turn>& turns) {
    std::sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.order < b.order; });
    return turns;
}

}  // namespace

std::span<Painter* const> Painter::All() { return RunState<PainterState>().painting; }

void Painter::StartPainting() {
    if (!std::exchange(_painting, true)) RunState<PainterState>().painting.push_back(this);
}

void Painter::StopPainting() {
    // A painter may be destroyed after the engine, when there is no run state left to take it out
    // of.
    if (std::exchange(_painting, false) && Engine::Exists()) std::erase(RunState<PainterState>().painting, this);
}

void Painting::PaintScreen(DrawList& list) {
    std::vector<Turn>& turns = RunState<PainterState>().turns;
    turns.clear();
    for (Painter* painter : Painter::All()) {
        if (!painter->Placement())
            turns.push_back({.painter = painter, .order = {painter->SortOrder(), 0, turns.size()}});
    }
    for (const Turn& turn : Sorted(turns)) {
        list.BeginOnScreen();
        RunGuarded([&] { turn.painter->Paint(list); });
    }
}

void Painting::PaintWorld(DrawList& list, const Viewpoint& viewpoint, LayerMask layers) {
    std::vector<Turn>& turns = RunState<PainterState>().turns;
    turns.clear();
    for (Painter* painter : Painter::All()) {
        auto placement = painter->Placement();
        if (!placement || !(layers & MaskOf(placement->layer))) continue;
        Mat4& matrix = placement->matrix;
        const Vec3 position = matrix[3];
        // Length of the matrix's x and y axes. A painter is flat, so its depth is left at 1.
        const Vec3 scale(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), 1);
        const float distance = glm::distance(position, viewpoint.Eye());
        if (distance > placement->maxDistance ||
            !viewpoint.Sees(position, placement->radius * std::max(scale.x, scale.y)))
            continue;

        // Built anew from position, the camera's rotation and scale, which drops the object's own
        // rotation. `matrix` is a reference, so the turn below copies the changed placement.
        if (placement->faceCamera)
            matrix = glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(viewpoint.Rotation()), scale);
        // The bounds are given in reverse, so opacity falls with distance: with a maxDistance of
        // 120 it is 1 at 102 m and 0 at 120 m. The near fade runs the other way, from 0 at 4 m to
        // 1 at 5.6 m for a minDistance of 4.
        float opacity = InverseLerp(placement->maxDistance, placement->maxDistance * kFadeFromShare, distance);
        if (placement->minDistance > 0)
            opacity *= InverseLerp(placement->minDistance, placement->minDistance * kNearFadeReach, distance);
        // Negated so that the farthest comes first, and `onTop` ahead of it so that those are
        // painted after all others.
        turns.push_back({painter, *placement, opacity, {placement->onTop, -distance, turns.size()}});
    }
    for (const Turn& turn : Sorted(turns)) {
        list.BeginInWorld(viewpoint.WorldToClip() * turn.placement.matrix, !turn.placement.onTop);
        list.Fade(turn.opacity);
        RunGuarded([&] { turn.painter->Paint(list); });
    }
}
