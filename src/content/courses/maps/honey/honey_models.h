#pragma once

#include "engine/graphics/model/model_builder.h"

namespace Hive {

inline constexpr Color kHoney = 0xFFB21F;
inline constexpr Color kWax = 0xFFE08A;
inline constexpr Color kComb = 0xE88F1C;
inline constexpr Color kDark = 0x4A2C2A;

/// Centred, 1.6 m long, flying along z. Without its wings, which AddWings makes flutter.
void Bee(ModelBuilder& m, Color coat, bool angry = false);
void AddWings(SceneObject& bee);
/// A face-on blossom of that radius, centred, looking along -z.
void Blossom(ModelBuilder& m, float radius, Color petals);
/// A straw hive standing on its origin, as tall as it is wide, with its door towards -z.
void Skep(ModelBuilder& m, float radius);

}  // namespace Hive
