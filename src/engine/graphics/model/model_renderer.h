#pragma once

#include <optional>

#include "engine/graphics/model/model.h"
#include "engine/graphics/view/drawable.h"

/// Shows a model at its object: `object.Add<ModelRenderer>(model)`. The settings may change at any time.
class ModelRenderer final : public Drawable {
public:
    struct Settings {
        Model model;
        Color tint = kWhite;               ///< Multiplies every colour; its alpha is the opacity.
        std::optional<Color> color;        ///< Replaces the first colour of every part, which keeps its own alpha.
        std::optional<Material> material;  ///< Replaces the material of every part.
        Vec2 patternTiling{1};             ///< Across (x) and along (z).
        Vec2 patternOffset{0};             ///< In repeats of the pattern.
        bool castsShadow = true;
        bool seeThrough = false;  ///< The camera's doing, on top of whatever opacity the game gives it.
        float maxDistance = 0;    ///< Over the ground, beyond which it is not drawn; 0 for no limit.
    } settings;

    ModelRenderer() = default;
    explicit ModelRenderer(Model model) { settings.model = std::move(model); }

    float Opacity() const { return settings.tint.a; }
    void SetOpacity(float opacity) { settings.tint.a = opacity; }
    /// What a part made of `own` looks like here.
    Material Shown(const Material& own) const;

    /// Whether it is within the main camera's view, drawn or not; true in a scene without a camera.
    bool IsVisible() const;
    Bounds WorldBounds() const;

private:
    void Draw(SceneView& view) override;
};
