/*
 * Pairs enumerators with display texts by position alone, so a name is inserted, moved or removed
 * at the same place in both lists.
 */
#pragma once

#include <array>
#include <string_view>

/// The names that bots show above their heads.
enum class NameBot {
    ShadowCrafter_21,
    PixelKnightXD,
    RubyRacer_77,
    MightyScripter,
    NovaBlaze,
    SkylarQuest,
    FrostWing,
    ElectroRogue,
    EmeraldHunter,
    NexBotMaster,
    RoboNinja34,
    GalaxyTamer,
    EpicGamerZ_Pro,
    StormRiderX,
    CyberMonk,
    DracoShadow,
    MysticFang,
    BlazingTiger,
    ArcticMage,
    // The last enumerator sizes the array: 19 + 1 = 20. A new last name must take its place there.
    // Too few texts would still compile and leave empty names at the end.
    VortexHopper,
};

/// The text of each NameBot, in its order.
inline constexpr std::array<std::string_view, static_cast<int>(NameBot::VortexHopper) + 1> kBotNames{
    "ShadowCrafter_21", "PixelKnightXD", "RubyRacer_77",   "MightyScripter", "NovaBlaze",
    "SkylarQuest",      "FrostWing",     "ElectroRogue",   "EmeraldHunter",  "NexBotMaster",
    "RoboNinja34",      "GalaxyTamer",   "EpicGamerZ_Pro", "StormRiderX",    "CyberMonk",
    "DracoShadow",      "MysticFang",    "BlazingTiger",   "ArcticMage",     "VortexHopper"};
