#pragma once

#include <string_view>

#include "engine/graphics/model/model.h"

namespace Models {

/// A companion at rest, about 0.75 m across and centred on the origin; empty for an unknown name.
Model CompanionFigure(std::string_view name);

/// Registers "pets/NAME/model", which hovers over its origin, and "/icon".
void RegisterCompanions();

}  // namespace Models
