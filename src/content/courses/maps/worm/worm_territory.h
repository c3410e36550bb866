#pragma once

#include "content/courses/map_definition.h"

/// Gives those stages of a built course a worm that hunts over them, a warning while the player is there, and a shield
/// box on each of their pads. Territories may share a pad but no stage.
void AddWormTerritory(const BuiltCourse& course, int firstStage, int stageCount, float speed);
