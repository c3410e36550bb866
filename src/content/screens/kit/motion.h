#pragma once

#include "engine/tween/tween.h"

/// Motion in real time, so that it goes on while the game is paused; fades, which follow the game's clock, say so.
namespace Kit {

/// Plays the tween that `start` makes, for as long as the object is on.
void Animate(SceneObject& object, std::function<Tween()> start);

/// Springs up to its size each time it is switched on.
void PopIn(SceneObject& object, float delay = 0);
/// Fades the object and its direct children in each time it is switched on, in game time. It ends the tweens of the
/// object itself as it starts, so add it before any other motion of that object.
void FadeIn(SceneObject& object, float seconds = 0.2f);
/// Swells and shrinks, to draw the eye.
void Pulse(SceneObject& object, float scale = 1.06f, float seconds = 0.6f);
/// Floats up and down.
void Bob(SceneObject& object, float distance = 6, float seconds = 1.1f);
/// Hops and rattles every few seconds, like a present that wants opening.
void Rattle(SceneObject& object);
void Spin(SceneObject& object, float secondsPerTurn);

}  // namespace Kit
