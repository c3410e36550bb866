/*
 * Turns a renderer's settings into what reaches the view: blended materials, world bounds and the
 * model handed over for drawing. The settings are read afresh in each call, so a change needs no
 * further step.
 */
#include "engine/graphics/model/model_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/view/scene_view.h"

Material ModelRenderer::Shown(const Material& own) const {
    Material shown = settings.material.value_or(own);
    if (settings.color) {
        if (shown.pattern == Pattern::Glow) shown.second = settings.color->WithAlpha(shown.second.a);
        shown.color = settings.color->WithAlpha(shown.color.a);
    }
    // An opaque second colour takes on the first one's alpha, so that the pattern on a see-through
    // part does not stay solid.
    if (shown.second.a == 1) shown.second.a = shown.color.a;
    constexpr float kSeeThroughOpacity = 0.3f;
    // An opacity of 0.5 drops to 0.15 while seeThrough is set.
    const Color tint = settings.tint.WithAlpha(Opacity() * (settings.seeThrough ? kSeeThroughOpacity : 1));
    shown.color = shown.color * tint;
    shown.second = shown.second * tint;
    return shown;
}

bool ModelRenderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Camera* camera = Camera::Main();
    if (!camera) return true;
    const Bounds bounds = WorldBounds();
    return (camera->settings.layers & MaskOf(Object().Layer())) &&
           camera->View().Sees(bounds.Center(), glm::length(bounds.Size()) / 2);
}

Bounds ModelRenderer::WorldBounds() const {
    const Bounds local = settings.model.Extent();
    const Mat4& matrix = Object().WorldMatrix();
    const Vec3 center = matrix * Vec4(local.Center(), 1);
    Vec3 reach(0);
    // Absolute columns keep the box around any turn: a cube of size 2 turned 45 degrees about y
    // reaches 1.41 in x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * local.Size()[axis] / 2.0f;
    return {center - reach, center + reach};
}

void ModelRenderer::Draw(SceneView& view) {
    if (!settings.model || (view.IsShadowsOnly() && !settings.castsShadow)) return;
    if (settings.maxDistance > 0 && glm::length(Flat(Object().Position() - view.From().Eye())) > settings.maxDistance)
        return;
    view.AddModel(settings.model, Object().DrawMatrix(), this);
}
