#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// Paints the model on its object in one colour, drawn at creation. Each part stays as see-through as it was.
class RandomColorMaterials final : public Component {
public:
    struct Settings {
        std::vector<Color> colors{{1, 0, 0}, {0, 1, 0}, {1, 235 / 255.0f, 4 / 255.0f}, {0.5f, 0, 0.5f}};
    } settings;

private:
    void OnCreate() override;
};
