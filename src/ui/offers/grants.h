#pragma once

#include "data/collect_in_map_type.h"

/// What packs and gifts hand over.
namespace Grants {

/// Adds it to the save and shows it flying to its counter; nothing for an amount that is not above 0. Cups and
/// diamonds are cut down to whole numbers.
void Currency(CollectInMapType type, float amount);
void FreeUsesOfEachBooster(int uses);

}  // namespace Grants
