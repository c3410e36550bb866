#pragma once

#include "engine/graphics/model/model_builder.h"

/// The things of the snow village. Each stands on the builder's origin unless it says otherwise.
namespace Winter {

inline constexpr Color kIce = 0xA9E2FF;
inline constexpr Color kFir = 0x1FA866;
inline constexpr Color kTimber = 0xB9794A;
inline constexpr Color kBerry = 0xF0404E;
inline constexpr Color kLamplight = 0xFFE27A;

/// The colour of bulb `i` in a string of lights.
Material Bulb(int i);
/// A mound on a shelf of ice. Gives the height of its top.
float SnowBank(ModelBuilder& m, float radius);
/// Lying flat round an empty middle, which leaves room for a checkpoint's seal.
void Snowflake(ModelBuilder& m, float radius, Color color);
/// 4 m tall, with snow on its boughs.
void Fir(ModelBuilder& m);
/// 4.7 m tall, with a star and baubles on its -z side.
void DressedFir(ModelBuilder& m);
/// 2.9 m tall, looking along z.
void Snowman(ModelBuilder& m, Color scarf);
/// A cube with a ribbon round it.
void Present(ModelBuilder& m, float size, Color paper, Color ribbon);
/// Centred, with its hanger on top.
void Bauble(ModelBuilder& m, float radius, Color color);
/// 3.6 m tall.
void Lantern(ModelBuilder& m);
/// Lit, facing along z, centred.
void Window(ModelBuilder& m, Vec3 at, float yaw);
/// 3.6 m square and 4.5 m tall, with its door towards -z.
void Cottage(ModelBuilder& m, Color walls, Color roof);

}  // namespace Winter
