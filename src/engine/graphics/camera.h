#pragma once

#include "engine/core/color.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/graphics/view/viewpoint.h"
#include "engine/scene/component.h"

/// Looks along its object's forward axis and draws what it sees to the screen, or into a sprite.
class Camera final : public Component {
public:
    struct Settings {
        float fieldOfView = 52;  ///< Vertical.
        bool orthographic = false;
        float orthographicSize = 5;  ///< Half the height seen.
        float nearPlane = 0.2f;
        float farPlane = 900;
        LayerMask layers = kAllLayers;
        Color background = 0x8FDCFF;  ///< On the screen, in a scene without an Environment.
        /// A Sprite::RenderTarget, drawn whenever it is shown: studio light, no sky, a transparent background.
        Sprite target;
        int priority = 0;
    } settings;

    struct Ray {
        Vec3 origin;
        Vec3 direction;
    };

    /// The enabled camera without a target that has the highest priority, the earliest among equals; null if none.
    static Camera* Main();
    /// The enabled camera that draws into that sprite, or null.
    static Camera* Filling(const Sprite& target);

    /// Of the screen or the target.
    Vec2 PixelSize() const;
    Viewpoint View() const;

    /// x and y run from 0 to 1 across the view from its bottom left; z is metres ahead, negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The inverse of WorldToScreen.
    Vec3 ScreenToWorld(Vec3 pixelAndDepth) const;
    Ray ScreenPointToRay(Vec2 pixel) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
