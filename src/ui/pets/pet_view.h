#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Label;
struct PetAsset;

/// The parts of a cell, banner or panel that show one companion pet. Each is optional.
struct PetView {
    Ref<Image> avatar;
    Ref<Label> name;
    Ref<Label> bonus;
    /// A background, mark or effect for each rarity in order; only the pet's own is shown.
    std::vector<Ref<SceneObject>> rarities;

    void Show(const PetAsset& pet) const;
    /// Leaves every rarity's look off.
    void SetVisible(bool visible) const;
};
