/*
 * Names the shared colours as 0xRRGGBB numbers and groups some into two arrays that callers index
 * by a running number.
 */
#pragma once

#include <cstdint>

/// The colours that characters, items and their pictures share.
namespace Models {

inline constexpr std::uint32_t kSnow = 0xFFFFFF;
inline constexpr std::uint32_t kCream = 0xFFF3DC;
inline constexpr std::uint32_t kPink = 0xFF8AC2;
inline constexpr std::uint32_t kCoral = 0xFF5F78;
inline constexpr std::uint32_t kBlush = 0xFF9AA8;
inline constexpr std::uint32_t kMint = 0x63E6C0;
inline constexpr std::uint32_t kLeaf = 0x7BE05A;
inline constexpr std::uint32_t kLemon = 0xFFDD55;
inline constexpr std::uint32_t kGold = 0xFFC928;
inline constexpr std::uint32_t kOrange = 0xFFA033;
inline constexpr std::uint32_t kBiscuit = 0xF4BC72;
inline constexpr std::uint32_t kLilac = 0xB592FF;
inline constexpr std::uint32_t kViolet = 0x8A5CF0;
inline constexpr std::uint32_t kPlum = 0x6B4690;
inline constexpr std::uint32_t kSky = 0x5CC8FF;
inline constexpr std::uint32_t kSteel = 0xC4CCE4;
inline constexpr std::uint32_t kPupil = 0x2B1A45;

// Callers rely on the count of five: Bubble wraps with i % 5 and Arcade reads up to index 4.
inline constexpr std::uint32_t kCandy[] = {kPink, kMint, kLemon, kLilac, kSky};
// Unicorn wraps with % 6 and ShootingStar picks 0, 2 and 4, so keep six entries.
inline constexpr std::uint32_t kRainbow[] = {0xFF7FA8, 0xFFB45C, 0xFFEB70, 0x7DEBA0, 0x6CCBFF, 0xB592FF};

}  // namespace Models
