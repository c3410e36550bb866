#pragma once

#include "engine/tween/tween.h"

/// Motion in real time, so that it goes on while the game is paused.
namespace Kit {

/// Plays the tween that `start` makes, for as long as the object is on.
void Animate(SceneObject& object, std::function<Tween()> start);

/// Springs up to its size each time it is switched on.
void PopIn(SceneObject& object, float delay = 0);
/// Swells and shrinks, to draw the eye.
void Pulse(SceneObject& object, float scale = 1.06f, float seconds = 0.6f);
/// Floats up and down.
void Bob(SceneObject& object, float distance = 6, float seconds = 1.1f);
/// Hops and rattles every few seconds, like a present that wants opening.
void Rattle(SceneObject& object);
void Spin(SceneObject& object, float secondsPerTurn);

}  // namespace Kit
