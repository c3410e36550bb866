#pragma once

/// The three currencies, as they are picked up on a map.
enum class CollectInMapType { Coin, Diamond, Cup };
