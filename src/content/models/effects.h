#pragma once

#include "engine/graphics/effects/particle_effect.h"

/// The game's particle effects. Each adds a child to `parent` and returns its effect, ready to Play; those marked
/// "always" play whenever their object is active. Those for a runner expect `parent` at its feet.
namespace Effects {

using Builder = ParticleEffect& (*)(SceneObject& parent);

// On a runner.
ParticleEffect& RunDust(SceneObject& parent);  ///< Loops.
ParticleEffect& Sprint(SceneObject& parent);   ///< Loops.
ParticleEffect& Landing(SceneObject& parent);
ParticleEffect& DeathBurst(SceneObject& parent);
ParticleEffect& Respawn(SceneObject& parent);
ParticleEffect& Evolve(SceneObject& parent);
ParticleEffect& Hearts(SceneObject& parent);
ParticleEffect& Shield(SceneObject& parent);     ///< Loops.
ParticleEffect& ShieldHit(SceneObject& parent);  ///< Loops.
ParticleEffect& Sheltered(SceneObject& parent);  ///< Always: rings that rise round a runner in a shield box.
ParticleEffect& Flame(SceneObject& parent);      ///< Always; points down.

// In the world, centred on `parent`.
ParticleEffect& Confetti(SceneObject& parent);
ParticleEffect& Sparkle(SceneObject& parent);  ///< Something was picked up or put on.
ParticleEffect& GlassShards(SceneObject& parent);
ParticleEffect& WoodShards(SceneObject& parent);
ParticleEffect& Blast(SceneObject& parent);
ParticleEffect& MuzzleFlash(SceneObject& parent);  ///< Along z.
ParticleEffect& Twinkle(SceneObject& parent);      ///< Always: marks something precious.
/// Always: streaks that fill a box of that size and blow through it along `direction`.
ParticleEffect& Wind(SceneObject& parent, Vec3 size, Vec3 direction = kUp);

/// Makes the effect, with all its layers, play each time that its object is switched on.
ParticleEffect& PlayOnEnable(ParticleEffect& effect);
/// An object that plays the effect as it appears and then destroys itself: `OneShot("Hit", Blast)`.
Template OneShot(std::string name, Builder build);

}  // namespace Effects
