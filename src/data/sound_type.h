#pragma once

/// The shared sound effects, each with an entry in the sound catalogue.
enum class SoundType { None, UI_Button, RedGreenButton, Door, Claim, JumpFx, Alarm, CheckPoint, Item, Hurt };
