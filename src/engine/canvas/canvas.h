#pragma once

#include <optional>

#include "engine/canvas/ui_rect.h"
#include "engine/graphics/paint/painter.h"

/// The root of a tree of rectangles, drawn in hierarchy order: later siblings lie on top. A screen canvas covers the
/// screen; a world canvas is its object's UiRect, seen by looking along its forward axis. Canvases do not nest.
class Canvas final : public Component, private Painter {
public:
    enum class Space { Screen, World };

    struct Settings {
        Space space = Space::Screen;
        /// On the screen, higher lies on top. Below 0 it gets only the pointers that miss the world's canvases.
        int sortOrder = 0;
        Vec2 referenceSize{1280, 720};
        /// 0 scales with the screen's width and 1 with its height. Without it the reference size always fits whole.
        std::optional<float> matchHeight;

        // In the world.
        bool faceCamera = false;
        bool onTop = false;  ///< Shows through whatever is in front.
        float maxDistance = 80;
        float minDistance = 0;  ///< Nearer than this it has faded away and cannot be pressed.
    } settings;

    /// These add an object with a canvas and its rectangle.
    static SceneObject& AddScreen(SceneObject& parent, std::string name, int sortOrder = 0);
    static SceneObject& AddWorld(SceneObject& parent, std::string name, Vec3 localPosition, Vec2 size,
                                 float metresPerUnit = 0.01f, bool faceCamera = true);

    bool IsOnScreen() const { return settings.space == Space::Screen; }
    /// Pixels per canvas unit, for a screen canvas.
    float ScaleFactor() const { return Object().LocalScale().x; }
    /// Takes the screen's size at once. It also does so by itself at the start of each frame.
    void FitScreen();

    struct Spot {
        Vec2 point;          ///< In the canvas's own units.
        float distance = 0;  ///< From the camera.
    };
    /// What lies under a pixel; none when the canvas is out of the main camera's sight there.
    std::optional<Spot> SpotAt(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 canvasPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<WorldPlacement> Placement() const override;
    int SortOrder() const override { return settings.sortOrder; }
    void Paint(DrawList& list) override;
    /// From canvas units to the world, as it is seen.
    Mat4 ShownMatrix() const;
};
