#pragma once

#include "engine/scene/template.h"

namespace Bots {

/// A bot under a name tag. Each one made from it owns a few skins of its own, or evolution pets.
Template BotTemplate(bool asPets);

}  // namespace Bots
