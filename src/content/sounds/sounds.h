#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_clip.h"

class SceneObject;

/// Every sound and tune of the game, synthesised. The constants are the clips' resource paths.
namespace Sounds {

// One for each SoundType.
inline constexpr std::string_view kButton = "sounds/button";
inline constexpr std::string_view kRedGreenButton = "sounds/red_green_button";
inline constexpr std::string_view kDoor = "sounds/door";
inline constexpr std::string_view kClaim = "sounds/claim";
inline constexpr std::string_view kLaunch = "sounds/launch";
inline constexpr std::string_view kAlarm = "sounds/alarm";
inline constexpr std::string_view kCheckPoint = "sounds/checkpoint";
inline constexpr std::string_view kItem = "sounds/item";
inline constexpr std::string_view kHurt = "sounds/hurt";

// The runner.
inline constexpr std::array<std::string_view, 4> kFootsteps{"sounds/footstep_0", "sounds/footstep_1",
                                                            "sounds/footstep_2", "sounds/footstep_3"};
inline constexpr std::array<std::string_view, 3> kLadderSteps{"sounds/ladder_0", "sounds/ladder_1", "sounds/ladder_2"};
inline constexpr std::string_view kJump = "sounds/jump";
inline constexpr std::string_view kLanding = "sounds/landing";
inline constexpr std::string_view kDeath = "sounds/death";
inline constexpr std::string_view kJetpackLoop = "sounds/jetpack";

// Rewards.
inline constexpr std::string_view kCoin = "sounds/coin";
inline constexpr std::string_view kDiamond = "sounds/diamond";
inline constexpr std::string_view kFinish = "sounds/finish";
inline constexpr std::string_view kWhoosh = "sounds/whoosh";
inline constexpr std::string_view kEggCrack = "sounds/egg_crack";

// The course.
inline constexpr std::string_view kGlassBreak = "sounds/glass_break";
inline constexpr std::string_view kWoodBreak = "sounds/wood_break";
inline constexpr std::string_view kShot = "sounds/shot";
inline constexpr std::string_view kBlast = "sounds/blast";
inline constexpr std::string_view kBonk = "sounds/bonk";
inline constexpr std::string_view kWindLoop = "sounds/wind";
inline constexpr std::string_view kWorm = "sounds/worm";

/// Key presses.
inline constexpr std::array<std::string_view, 6> kKeyboards{"sounds/keyboard/typewriter", "sounds/keyboard/bubble",
                                                            "sounds/keyboard/wood",       "sounds/keyboard/classic",
                                                            "sounds/keyboard/arcade",     "sounds/keyboard/gold"};

/// The guess rooms' sounds, each named after its picture.
inline constexpr std::array<std::string_view, 12> kGuesses{
    "sounds/guess/bell",  "sounds/guess/drum",  "sounds/guess/siren", "sounds/guess/bird",
    "sounds/guess/clock", "sounds/guess/horn",  "sounds/guess/phone", "sounds/guess/train",
    "sounds/guess/water", "sounds/guess/piano", "sounds/guess/cat",   "sounds/guess/frog"};

/// The clip at that path; an unknown path is logged and gives an empty clip.
AudioClip Clip(std::string_view path);

/// Adds an object that loops the tune "music/NAME" on the music group. The name is a SceneType's.
void AddMusic(SceneObject& parent, std::string_view sceneTypeName);

void Register();

}  // namespace Sounds
