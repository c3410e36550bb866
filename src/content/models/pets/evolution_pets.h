#pragma once

namespace Models {

/// Registers "evolution/NAME/body", a runner that wears a skin's head and a pair of shoes, and "/icon".
void RegisterEvolutionPets();

}  // namespace Models
