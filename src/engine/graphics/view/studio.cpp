#include "engine/graphics/view/studio.h"

#include <algorithm>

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
    const auto alphaAt = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < plain.width && y < plain.height;
        return inside ? plain.bytes[static_cast<std::size_t>(y * plain.width + x) * 4 + 3] / 255.0f : 0.0f;
    };
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            if (alphaAt(x, y) == 1) continue;
            // A partly covered pixel counts as an edge that lies that much farther away.
            float cover = 0;
            for (int dy = -reach; dy <= reach && cover < 1; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const float alpha = alphaAt(x + dx, y + dy);
                    if (alpha > 0) cover = std::max(cover, width + alpha - glm::length(Vec2(dx, dy)));
                }
            }
            if (cover <= 0) continue;
            const Color front = plain.At(x, y);
            const float alpha = front.a + Clamp01(cover) * color.a * (1 - front.a);
            if (alpha > 0) picture.Set(x, y, Mix(color, front, front.a / alpha).WithAlpha(alpha));
        }
    }
}
