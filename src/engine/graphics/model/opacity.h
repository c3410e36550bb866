#pragma once

#include "engine/graphics/model/model_renderer.h"

/// Gives every model on the object and below it that opacity.
inline void SetOpacityBelow(const SceneObject& object, float opacity) {
    object.ForEach<ModelRenderer>([opacity](ModelRenderer& renderer) { renderer.SetOpacity(opacity); });
    for (const SceneObject* child : object.Children()) SetOpacityBelow(*child, opacity);
}
