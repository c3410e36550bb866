#pragma once

#include <array>

#include "engine/graphics/paint/sprite.h"
#include "engine/tween/tween.h"

class Image;
class Label;

/// Flashes a combo count, with a grander look for higher counts.
class ComboEffect final : public Component {
public:
    static constexpr int kTiers = 5;

    struct Settings {
        Ref<Image> comboImage;
        Ref<Label> comboText;
        float scale = 0;
        float timeScale = 0;  ///< Of the pulse, each way.
        float timeShow = 0;
        std::array<Sprite, kTiers> comboSprites;
        std::array<Color, kTiers> comboColors;
    } settings;

    void ShowCombo(int comboCount);

private:
    void OnFirstFrame() override { Object().SetActive(false); }
    Routine Show();

    RoutineHandle _showing;
    Tween _pulse;
};
