#pragma once

#include "ui/pets/pet_view.h"

struct EggShopItem;

/// One pet in an egg's list, with its chance.
class UIItemPetShop final : public Component {
public:
    struct Settings {
        PetView view;
        Ref<Label> txtRate;
    } settings;

    /// An unknown pet leaves the cell as it was.
    void Init(const EggShopItem& item) const;
};
