/*
 * Puts the first variant back on each time its panel is enabled, and shows a reward's shortened
 * amount and highlight.
 */
#include "ui/small_panels.h"

#include "engine/canvas/label.h"
#include "ui/number_shorten_format.h"

void UIOptionRemote::OnEnable() {
    settings.optionOne->SetActive(true);
    settings.optionTwo->SetActive(false);
}

void UIRewardBonus::Init(double coinReward, bool isSelected) const {
    settings.txtReward->SetText(NumberShortenFormat::FormatShorten(coinReward));
    settings.objSelect->SetActive(isSelected);
}
