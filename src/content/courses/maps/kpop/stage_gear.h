#pragma once

#include "engine/graphics/model/model_builder.h"

/// What a concert is put together from. Each stands on the builder's origin unless it says otherwise.
namespace StageGear {

inline constexpr Color kCabinet = 0x3A2C78;
inline constexpr Color kDark = 0x1E1548;
inline constexpr Color kChrome = 0xD9DDF5;
inline constexpr Color kNeons[] = {0x4DE8FF, 0xFF8FF0, 0xFFE95C, 0xA98BFF, 0x6BFFB8};

/// Neighbouring indices differ.
inline Color Neon(int index) { return kNeons[static_cast<std::size_t>(index) % std::size(kNeons)]; }

/// Centred, and sounding towards -z.
void Woofer(ModelBuilder& m, float radius, Color rim);
/// 2.2 m wide and 3.6 m tall, sounding towards -z.
void Speaker(ModelBuilder& m, Color rim);
/// Centred, 2 m tall: a single quaver, or a beamed pair.
void Note(ModelBuilder& m, bool pair, const Material& material);
/// 5.4 m tall.
void Microphone(ModelBuilder& m, Color color);
/// 4.4 m wide.
void DrumKit(ModelBuilder& m, Color color);
/// Someone in the crowd, 1.3 m tall, holding up a light stick.
void Fan(ModelBuilder& m, Color light);
/// Centred.
void MirrorBall(ModelBuilder& m, float radius, Color glint);
/// A lamp on the origin and its beam, straight up.
void Searchlight(ModelBuilder& m, float length, Color color);

}  // namespace StageGear
