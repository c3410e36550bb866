/*
 * Gives each course map a function that returns its definition by value, so callers need none of
 * the map's own headers.
 */
#pragma once

#include "content/courses/map_definition.h"

namespace Maps {

MapDefinition Obby();
MapDefinition Honey();
MapDefinition Squid();
MapDefinition ChocoCandy();
MapDefinition Christmas();
MapDefinition Watermelon();
MapDefinition JumpEvolution();
MapDefinition Guess();
MapDefinition Worm();
MapDefinition Math();
MapDefinition Kpop();
MapDefinition Teamwork();

}  // namespace Maps
