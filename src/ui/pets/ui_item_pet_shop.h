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

    /// False for a pet that the catalogue does not know, which leaves the cell as it was.
    bool Init(const EggShopItem& item) const;
};
