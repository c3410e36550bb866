#pragma once

namespace Models {

/// Registers "eggs/0/model" to "eggs/2/model" (meadow, ocean, cosmic), 1.3 m tall on the origin, and "/icon".
void RegisterEggs();

}  // namespace Models
