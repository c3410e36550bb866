#pragma once

#include "engine/graphics/model/model.h"

/// What the player collects. Each is centred on its origin and faces along z; the gold brick stands on it.
namespace Models {

Model Coin();       ///< 0.85 m across.
Model Diamond();    ///< 0.9 m across.
Model Cup();        ///< 1.45 m tall.
Model GoldBrick();  ///< A stack 1.7 m wide.
Model GiftBox();    ///< 1 m each way.

}  // namespace Models
