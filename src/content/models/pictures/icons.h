#pragma once

namespace Models {

/// Registers the "icons/NAME" sprites that are drawn from models.
void RegisterIcons();

}  // namespace Models
