/*
 * Sets the pattern tiling of the chosen renderer once at creation, then writes a new offset on
 * every fixed step. Both go through a PatternLayout, whose references point into the renderer's
 * own settings, so assigning to its members changes the renderer directly.
 */
#include "course/looks/texture_scrolling.h"

#include "engine/graphics/effects/line_renderer.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

template <class Renderer>
std::optional<TextureScrolling::PatternLayout> LayoutOf(const Ref<Renderer>& renderer) {
    if (!renderer) return std::nullopt;
    return TextureScrolling::PatternLayout{renderer->settings.patternTiling, renderer->settings.patternOffset};
}

}  // namespace

void TextureScrolling::EnsureRenderer() {
    if (settings.rendererType == RendererType::MeshRenderer) {
        if (!settings.meshRenderer) settings.meshRenderer = Object().Get<ModelRenderer>();
    } else if (!settings.lineRenderer) {
        settings.lineRenderer = Object().Get<LineRenderer>();
    }
}

std::optional<TextureScrolling::PatternLayout> TextureScrolling::GetTargetMaterial() const {
    // Any index but 0 yields nothing, and both callers then leave the renderer untouched.
    if (settings.indexMaterial != 0) return std::nullopt;
    return settings.rendererType == RendererType::MeshRenderer ? LayoutOf(settings.meshRenderer)
                                                               : LayoutOf(settings.lineRenderer);
}

void TextureScrolling::OnCreate() {
    EnsureRenderer();
    if (const auto material = GetTargetMaterial()) ApplyTextureScale(*material);
}

void TextureScrolling::OnFixedStep() {
    // Worked out from the clock, not summed step by step: at 0.5 repeats a second the offset is 2
    // after 4 seconds, with no rounding carried over.
    if (const auto material = GetTargetMaterial()) material->offset = Time::Now() * settings.speedScroll;
}
