#pragma once

#include "engine/graphics/model/model.h"

namespace Models {

/// A right shoe, standing on the origin.
Model Sneaker();

/// Registers "shoes/NAME/model", a pair on display that also names its two single shoes, and "/icon".
void RegisterShoes();

}  // namespace Models
