#pragma once

#include <string_view>

/// The tags that objects of a course carry for contact and ray checks.
namespace TagConst {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kLadders = "Ladder";
inline constexpr std::string_view kSlide = "Slide";
inline constexpr std::string_view kWindForce = "WindForce";
inline constexpr std::string_view kWind = "Wind";
inline constexpr std::string_view kMovingPlatform = "MovingPlatform";
inline constexpr std::string_view kWeapon = "Weapon";
inline constexpr std::string_view kObjBreak = "ObjBreak";
inline constexpr std::string_view kTrap = "Trap";
inline constexpr std::string_view kTrapTele = "TrapTele";
inline constexpr std::string_view kKey = "Key";
inline constexpr std::string_view kBox = "Box";
inline constexpr std::string_view kBazooka = "Bazooka";
inline constexpr std::string_view kBazookaBoss = "Bazooka Boss";
inline constexpr std::string_view kBotArea = "BotArea";
inline constexpr std::string_view kRobotReward = "Robot Reward";
inline constexpr std::string_view kPlatform = "Platform";
inline constexpr std::string_view kBoxShield = "BoxShield";

}  // namespace TagConst
