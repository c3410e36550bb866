#pragma once

#include "engine/scene/component.h"

/// Marks one section of a course, which is shown only near the respawn checkpoint.
class Map final : public Component {
public:
    void Show(bool isShow) { Object().SetActive(isShow); }
};
