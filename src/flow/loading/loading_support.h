#pragma once

class Label;

/// What the loading screens have in common.
namespace Loading {

/// They pause on what became of the wardrobe's catalogue before they go on.
inline constexpr float kPauseAfterDataSeconds = 0.3f;
inline constexpr float kPauseAfterTimeoutSeconds = 0.5f;

bool AccessoryManagerExists();
bool IsCatalogueLoaded();

/// Shows 0.5 as "50%". The label may be null.
void ShowPercent(Label* label, float fraction);

}  // namespace Loading
