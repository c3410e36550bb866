#pragma once

#include <optional>

#include "engine/scene/component.h"

class LineRenderer;
class ModelRenderer;

/// Slides the pattern of a model or a line: running water, a belt, a guide line.
class TextureScrolling final : public Component {
public:
    enum class RendererType { MeshRenderer = 0, LineRenderer = 1 };

    /// How a renderer lays its pattern. A renderer has one, at index 0.
    struct PatternLayout {
        Vec2& tiling;
        Vec2& offset;
    };

    struct Settings {
        Vec2 speedScroll{0};  ///< Repeats of the pattern a second.
        Vec2 tilling{1};
        int indexMaterial = 0;
        RendererType rendererType = RendererType::MeshRenderer;
        Ref<ModelRenderer> meshRenderer;  ///< The one on its own object, unless set.
        Ref<LineRenderer> lineRenderer;
    } settings;

    void EnsureRenderer();
    std::optional<PatternLayout> GetTargetMaterial() const;
    void ApplyTextureScale(PatternLayout material) const { material.tiling = settings.tilling; }

private:
    void OnCreate() override;
    void OnFixedStep() override;
};
