#pragma once

#include "engine/graphics/model/model_builder.h"

/// What lies about on the giant school desk. Each stands on the builder's origin unless it says otherwise.
namespace Stationery {

inline constexpr Color kPaper = 0xFFFDF4;
inline constexpr Color kRuling = 0xA9D4FF;
inline constexpr Color kWood = 0xF7CF96;
inline constexpr Color kGraphite = 0x433A63;
inline constexpr Color kSlate = 0x23705F;
inline constexpr Color kInk = 0x3446C8;
inline constexpr Color kCovers[] = {0x5CB8FF, 0xFFD23F, 0x4FD9A8, 0xB592FF, 0xFFA94D, 0xFF9CCB};

/// A colour for a cover or a crayon; neighbouring indices differ.
inline Color Cover(int index) { return kCovers[static_cast<std::size_t>(index) % std::size(kCovers)]; }

/// Lying flat and centred, with its spine on the left.
void Book(ModelBuilder& m, Vec3 size, Color cover);
/// Point up.
void Pencil(ModelBuilder& m, float length, float radius, const Material& paint);
/// Along z, with the middle of its top at the origin.
void Ruler(ModelBuilder& m, Vec2 size, float depth, Color color);
/// Centred, 2 m tall and read along z: a digit, or one of "+-x/=".
void Glyph(ModelBuilder& m, char glyph, const Material& material);
/// Centred and read along z, with a frame and a chalk tray.
void Blackboard(ModelBuilder& m, Vec2 size);
/// Centred, 1 m in radius.
void Apple(ModelBuilder& m, Color color);
/// 5 m tall.
void PencilPot(ModelBuilder& m, int firstColor);
/// 2.8 m tall.
void InkBottle(ModelBuilder& m);
/// 4.4 m wide and 3.6 m tall.
void Abacus(ModelBuilder& m, int firstColor);
/// Propped up, 3.4 m wide.
void Calculator(ModelBuilder& m, Color color);
/// Centred, 4 m long, flying along z.
void PaperPlane(ModelBuilder& m, Color color);
/// A rubber stamp to fit a press.
Model Stamp(Color rubber);

}  // namespace Stationery
