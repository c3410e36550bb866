#pragma once

#include "engine/scene/component.h"

/// On the root of a pair of shoes: the single shoes that a pet wears.
class ShoeModel final : public Component {
public:
    struct Settings {
        Template left;
        Template right;
    } settings;

    const Template& LeftShoe() const { return settings.left; }
    const Template& RightShoe() const { return settings.right; }
};
