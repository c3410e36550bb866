#pragma once

class SceneObject;

/// Adds a child that is switched on only while the player is within that many metres of `parent`: for figures and
/// machines that are not worth running, or drawing, from afar.
SceneObject& AddNearbyOnly(SceneObject& parent, float metres);
