#pragma once

class SceneObject;

/// The parts of the jump-evolution map, each added under the course's root.
namespace Spire {

/// The ground, the plaza and everything that is sold on it. Gives the stand of the cheapest egg.
SceneObject& AddHub(SceneObject& root);
/// The beanstalk and the islands, with their coins and cups.
void AddClimb(SceneObject& root);
/// The three stairs for sale, which wind up the outside of the first tiers.
void AddStairs(SceneObject& root);
/// The land around the hub and the sky around the climb.
void AddScenery(SceneObject& root);

}  // namespace Spire
