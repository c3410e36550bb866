#pragma once

#include <string_view>

class Label;

/// Writes a price, in red while the player cannot pay it: the only sign that its button will do nothing.
void ShowCoinPrice(Label& label, std::string_view text, float price);
