#pragma once

#include <functional>
#include <string>

#include "engine/graphics/model/model.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/scene/template.h"

/// Gives models the paths by which catalogues and screens ask for them.
namespace Models {

void RegisterTemplate(const std::string& path, Recipe recipe);
void RegisterIcon(const std::string& path, std::function<Model()> build, const IconView& view = {});
/// The template PATH/model, and its picture PATH/icon.
void RegisterItem(const std::string& path, const Recipe& recipe, const IconView& view = {});

/// Every skin, wing, shoe, keyboard, pet, egg, pickup, map picture and drawn icon.
void RegisterAll();

}  // namespace Models
