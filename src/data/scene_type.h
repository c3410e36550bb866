#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Saved progress is keyed by these names, so they keep their spelling.
enum class SceneType {
    Home,
    SecondLoading,
    JumpEvolution,
    Guess,
    Worm,
    Kpop,
    Squid,
    Chirstmas,
    ChocoCandy,
    Obby,
    Math,
    Teamwork,
    Honey,
    Watermelon,
};

/// In the order of the values.
inline constexpr std::array<std::string_view, 14> kSceneTypeNames{
    "Home",      "SecondLoading", "JumpEvolution", "Guess", "Worm",     "Kpop",  "Squid",
    "Chirstmas", "ChocoCandy",    "Obby",          "Math",  "Teamwork", "Honey", "Watermelon"};

/// The scene that the game opens with; it has no SceneType.
inline constexpr std::string_view kStartupSceneName = "Startup";

/// A value outside the enumeration gives its number.
std::string ToString(SceneType type);
std::optional<SceneType> ParseSceneType(std::string_view name);
