#pragma once

/// The layers of the game's objects, for physics queries and cameras.
namespace Layers {

inline constexpr int kDefault = 0;  ///< Triggers and scenery.
inline constexpr int kGround = 1;   ///< Whatever is solid underfoot, overhead or in the camera's way.
inline constexpr int kLadder = 2;
inline constexpr int kSlide = 3;
inline constexpr int kPlayer = 4;
inline constexpr int kBot = 5;
inline constexpr int kPreview = 6;     ///< Seen only by the cameras that draw into a screen.
inline constexpr int kCameraStop = 7;  ///< Holds back a camera that otherwise passes through the ground.

}  // namespace Layers
