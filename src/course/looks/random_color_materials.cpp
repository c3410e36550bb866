/*
 * Sets the model's colour to a random pick, or leaves it alone when the list is empty or there is
 * no renderer.
 */
#include "course/looks/random_color_materials.h"

#include "engine/graphics/model/model_renderer.h"

void RandomColorMaterials::OnCreate() {
    auto* renderer = Object().Get<ModelRenderer>();
    if (renderer && !settings.colors.empty()) renderer->settings.color = Random().Pick(settings.colors);
}
