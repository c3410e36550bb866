#pragma once

class SceneObject;

/// Adds what serves the whole run to the start-up scene: remote configuration, analytics, adverts and the wardrobe's
/// catalogue.
void AddServices(SceneObject& root);
