/*
 * Writes a price label and colours it by the saved coins.
 */
#include "ui/shops/coin_price.h"

#include "data/saves/pref.h"
#include "engine/canvas/label.h"

namespace {

constexpr Color kTooDear = 0xFF7A70;

}  // namespace

void ShowCoinPrice(Label& label, std::string_view text, float price) {
    label.SetText(text);
    // Having exactly the price is enough: 100 coins against 100 stays white.
    label.SetColor(Pref::GameCoin() < price ? kTooDear : kWhite);
}
