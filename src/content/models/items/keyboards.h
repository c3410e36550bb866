#pragma once

namespace Models {

/// Registers "keyboards/NAME/model", lying on the origin and 1.9 m wide, and "/icon".
void RegisterKeyboards();

}  // namespace Models
