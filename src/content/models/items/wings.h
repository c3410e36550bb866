#pragma once

namespace Models {

/// Registers "wings/NAME/model", a flapping pair whose origin is its mount, and "/icon".
void RegisterWings();

}  // namespace Models
