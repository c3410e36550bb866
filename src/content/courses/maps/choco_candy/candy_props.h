#pragma once

#include "engine/graphics/model/model_builder.h"

/// The sweets that the chocolate sea is furnished with. Each stands on the builder's origin unless it says otherwise.
namespace Candy {

inline constexpr Color kChocolate = 0x7A4024;
inline constexpr Material kWafer{0xF2B565, Pattern::Waffle, 0xD38A3E, 0.8f};

/// Ripples round something of that radius that stands in the chocolate.
void Foam(ModelBuilder& m, Vec3 at, float radius);
/// Strewn over a disc.
void Sprinkles(ModelBuilder& m, float radius, int count);
/// The head of a lollipop, centred and facing along z.
void Swirl(ModelBuilder& m, float radius, Color color, Color second = kWhite);
/// `height` reaches the middle of the head.
void Lollipop(ModelBuilder& m, float height, float radius, Color color);
/// 5.4 m tall.
void IceCream(ModelBuilder& m, Color lower, Color upper);
/// Centred, lying flat and 2.9 m across.
void Doughnut(ModelBuilder& m, Color icing, int sprinkles);
/// A whirl of cream with a cherry on it, 1 m tall.
void CreamTop(ModelBuilder& m);
/// 3.4 m tall.
void Cupcake(ModelBuilder& m, Color paper, Color icing);
/// 5 m tall.
void Cane(ModelBuilder& m, Color color);
/// A dome of icing, 0.42 of its radius high.
void Island(ModelBuilder& m, float radius, Color color);
/// A fluted mould.
void Jelly(ModelBuilder& m, float radius, float height, Color color);

}  // namespace Candy
