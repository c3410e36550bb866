#pragma once

#include "engine/graphics/model/model_builder.h"

/// What lies about on the picnic cloth. Each stands on the builder's origin unless it says otherwise.
namespace Picnic {

inline constexpr Color kRind = 0x249E48;
inline constexpr Color kPaleRind = 0x86E068;
inline constexpr Color kPith = 0xEFFFD8;
inline constexpr Color kFlesh = 0xFF4A5E;
inline constexpr Color kSeed = 0x35225E;
inline constexpr Material kWicker{0xE9AE62, Pattern::Bricks, 0xB9793A, 0.9f};

/// A whole one, centred, with its stripes running from pole to pole along z.
void Melon(ModelBuilder& m, float radius, Color skin = kRind, Color stripes = kPaleRind);
/// Facing along z with its flat side up; the origin is the middle of that side.
void MelonSlice(ModelBuilder& m, float radius, Color flesh = kFlesh);
/// A wheel of orange, lemon or lime, centred and lying flat.
void CitrusWheel(ModelBuilder& m, float radius, float thickness, Color peel);
/// 1.3 m tall.
void Strawberry(ModelBuilder& m);
/// 2.3 m tall.
void Apple(ModelBuilder& m, Color skin);
/// 5 m tall, with its leaves.
void Pineapple(ModelBuilder& m);
/// 4.6 m tall, with its straw.
void JuiceGlass(ModelBuilder& m, Color juice);
/// 6 m tall.
void Bottle(ModelBuilder& m, Color drink);
/// Its well is 0.2 m up.
void Plate(ModelBuilder& m, float radius, Color rim);
/// 6 by 4 m, and 2.8 m to the rim.
void Basket(ModelBuilder& m);
/// 6 m tall and as wide.
void Parasol(ModelBuilder& m, Color color);
/// 5 m tall, looking towards -z.
void Daisy(ModelBuilder& m, Color petals);
/// 1.5 m long, walking along z.
void Ant(ModelBuilder& m, Color color);

}  // namespace Picnic
