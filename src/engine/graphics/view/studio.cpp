#include "engine/graphics/view/studio.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr float kMargin = 0.04f;

/// Where to stand, turned that way, so that the model fills the given share of the lens's view.
Vec3 FittingEye(const Model& model, Quat rotation, Vec2 halfExtentPerMetre) {
    const Vec3 forward = rotation * kForward;
    Vec3 eye(0);
    float depth = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // Slide the two opposite sides of the view inwards until each touches the model; the eye is where they meet.
        const Vec3 across = rotation * (axis == 0 ? kRight : kUp);
        const float slope = halfExtentPerMetre[axis];
        float touch[2] = {-1e9f, -1e9f};
        for (int side = 0; side < 2; ++side) {
            const Vec3 outwards = (side == 0 ? across : -across) - forward * slope;
            const float length = glm::length(outwards);
            for (const ModelPart& part : model.Parts()) {
                touch[side] =
                    std::max(touch[side], glm::dot(part.center, outwards) + part.Reach(outwards / length) * length);
            }
        }
        eye += across * (touch[0] - touch[1]) / 2.0f;
        depth = std::min(depth, -(touch[0] + touch[1]) / (2 * slope));
    }
    return eye + forward * depth;
}

}  // namespace

Viewpoint Studio::Frame(const Model& model, const IconView& view) {
    const float aspect = view.size.x / view.size.y;
    const Quat rotation = view.eye ? LookRotation(view.target - *view.eye) : Euler(view.pitch, 180 + view.yaw, 0);
    const Vec2 share = glm::max(1 - kMargin - 2 * view.outline / view.size, 0.1f) * view.zoom;
    const Vec2 halfExtent = Vec2(aspect, 1) * std::tan(glm::radians(view.fieldOfView / 2)) * share;
    const Vec3 eye = view.eye ? *view.eye : model ? FittingEye(model, rotation, halfExtent) : kForward;
    const float farPlane = glm::distance(eye, model.Extent().Center()) + model.Radius() + 1;
    return {eye,
            rotation,
            {.fieldOfView = view.fieldOfView, .aspect = aspect, .nearPlane = farPlane / 200, .farPlane = farPlane}};
}

Atmosphere Studio::Light(const Viewpoint& viewpoint) {
    const Quat heading = Euler(0, YawOf(viewpoint.Forward()), 0);
    return {.fogStart = 1e5f, .fogEnd = 2e5f, .toSun = heading * Vec3(-0.42f, 0.66f, -0.62f)};
}

void Studio::AddOutline(Bitmap& picture, float width, Color color) {
    const Bitmap plain = picture;
    const int reach = CeilToInt(width);
    // The alphas inside a clear border as wide as the reach, so that looking past an edge needs no test, and how many
    // pixels with any cover lie above and to the left of each, so that a pixel with none in reach is passed at once.
    const int side = plain.width + 2 * reach;
    const int rows = plain.height + 2 * reach;
    const auto cell = [](int x, int y, int across) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(across) + static_cast<std::size_t>(x);
    };
    std::vector<float> alphas(cell(0, rows, side), 0.0f);
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            alphas[cell(x + reach, y + reach, side)] =
                plain.bytes[static_cast<std::size_t>(y * plain.width + x) * 4 + 3] / 255.0f;
        }
    }
    std::vector<int> coveredBefore(cell(0, rows + 1, side + 1), 0);
    const auto before = [&](int x, int y) -> int& { return coveredBefore[cell(x, y, side + 1)]; };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < side; ++x) {
            before(x + 1, y + 1) =
                before(x, y + 1) + before(x + 1, y) - before(x, y) + (alphas[cell(x, y, side)] > 0 ? 1 : 0);
        }
    }
    // Only a pixel nearer than the width and one more can cover anything. Nearest first, so that the search ends once
    // nothing farther could cover more than has been found.
    struct Offset {
        std::ptrdiff_t step;
        float distance;
    };
    std::vector<Offset> offsets;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float distance = glm::length(Vec2(dx, dy));
            if (distance < width + 1) offsets.push_back({static_cast<std::ptrdiff_t>(dy) * side + dx, distance});
        }
    }
    std::ranges::stable_sort(offsets, {}, &Offset::distance);

    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            const float* here = &alphas[cell(x + reach, y + reach, side)];
            if (*here == 1) continue;
            // The square of the reach about the pixel, in the bordered grid, from its corner x, y.
            const int inReach = before(x + 2 * reach + 1, y + 2 * reach + 1) - before(x, y + 2 * reach + 1) -
                                before(x + 2 * reach + 1, y) + before(x, y);
            if (inReach == 0) continue;
            // A partly covered pixel counts as an edge that lies that much farther away.
            float cover = 0;
            for (const Offset& offset : offsets) {
                if (cover >= 1 || width + 1 - offset.distance <= cover) break;
                const float alpha = here[offset.step];
                if (alpha > 0) cover = std::max(cover, width + alpha - offset.distance);
            }
            if (cover <= 0) continue;
            const Color front = plain.At(x, y);
            const float alpha = front.a + Clamp01(cover) * color.a * (1 - front.a);
            if (alpha > 0) picture.Set(x, y, Mix(color, front, front.a / alpha).WithAlpha(alpha));
        }
    }
}
