/*
 * Gives the tag strings one shared spelling as compile-time constants, so that code checking an
 * object's tag need not repeat the literal.
 */
#pragma once

#include <string_view>

/// The tags that objects of a course carry for contact and ray checks.
namespace TagConst {

inline constexpr std::string_view PLAYER = "Player";
// The constant is plural, the tag itself singular.
inline constexpr std::string_view LADDERS = "Ladder";
inline constexpr std::string_view SLIDE = "Slide";
inline constexpr std::string_view WIND_FORCE = "WindForce";
inline constexpr std::string_view WIND = "Wind";
inline constexpr std::string_view MOVING_PLATFORM = "MovingPlatform";
inline constexpr std::string_view WEAPON = "Weapon";
inline constexpr std::string_view OBJ_BREAK = "ObjBreak";
inline constexpr std::string_view TRAP = "Trap";
// Begins with the text of TRAP, so only a whole-string comparison tells the two apart.
inline constexpr std::string_view TRAP_TELE = "TrapTele";
inline constexpr std::string_view KEY = "Key";
inline constexpr std::string_view BOX = "Box";
inline constexpr std::string_view BAZOOKA = "Bazooka";
// Contains a space, as ROBOT_REWARD does; the tag on an object must match it exactly.
inline constexpr std::string_view BAZOOKA_BOSS = "Bazooka Boss";
inline constexpr std::string_view BOT_AREA = "BotArea";
inline constexpr std::string_view ROBOT_REWARD = "Robot Reward";
inline constexpr std::string_view PLATFORM = "Platform";
inline constexpr std::string_view BOXSHIELD = "BoxShield";

}  // namespace TagConst
