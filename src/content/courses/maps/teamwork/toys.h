#pragma once

#include "engine/graphics/model/model_builder.h"

/// What the toy factory makes, and makes it with. Each stands on the builder's origin and faces -z unless it says
/// otherwise.
namespace Toys {

inline constexpr Color kIron = 0x44508F;
inline constexpr Color kTin = 0xDCE4F7;
inline constexpr Color kBrass = 0xFFC53D;
inline constexpr Color kPaints[] = {0x4FB4FF, 0xFFD23F, 0x52DB8C, 0xFFA040, 0x45DDD8, 0xFF9CCB};

/// Neighbouring indices differ.
inline Color Paint(int index) { return kPaints[static_cast<std::size_t>(index) % std::size(kPaints)]; }

/// Centred, and lying flat.
void Gear(ModelBuilder& m, float radius, float thickness, Color color);
/// 1.4 m tall.
void Duck(ModelBuilder& m);
/// Sitting, 3.2 m tall.
void Teddy(ModelBuilder& m, Color fur, Color bow);
/// 4 m tall.
void TinRobot(ModelBuilder& m, Color color);
/// 5 m tall.
void Rocket(ModelBuilder& m, Color color);
/// 3.6 m tall.
void StackingRings(ModelBuilder& m, int firstColor);
/// 4 m long, heading along x.
void Locomotive(ModelBuilder& m, int firstColor);
void Parcel(ModelBuilder& m, float size, Color paper);

}  // namespace Toys
