/*
 * Picks a look by tier for the count, then restarts one routine that pulses the object and
 * switches it off again.
 */
#include "framework/motion/combo_effect.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

void ComboEffect::ShowCombo(int comboCount) {
    constexpr std::array<int, kTiers - 1> kTierStarts{50, 100, 150, 300};
    // A count equal to a start belongs to the higher tier: 49 gives 0, 50 gives 1, 300 gives 4.
    const auto tier = std::ranges::upper_bound(kTierStarts, comboCount) - kTierStarts.begin();

    Object().SetActive(true);
    settings.comboImage->SetSprite(settings.comboSprites[tier]);
    settings.comboText->SetColor(settings.comboColors[tier]);
    settings.comboText->SetText(fmt::format("x{}", comboCount));
    // The earlier routine would otherwise switch the object off in the middle of this showing.
    _showing.Stop();
    _pulse.Kill();
    _showing = StartRoutine(Show());
}

Routine ComboEffect::Show() {
    Object().SetLocalScale(1);
    _pulse = Tweens::Scale(Object(), settings.scale, settings.timeScale).InRealTime();
    co_await Seconds{settings.timeScale};
    _pulse = Tweens::Scale(Object(), 1, settings.timeScale).InRealTime();
    co_await Seconds{settings.timeScale};
    co_await Seconds{settings.timeShow};
    Object().SetActive(false);
}
