/*
 * Fills one row of an egg's list with a pet's look and its drop rate.
 */
#include "ui/pets/ui_item_pet_shop.h"

#include "data/data_manager.h"
#include "data/pets/gacha_data.h"
#include "engine/canvas/label.h"

namespace {

constexpr Color kLegendaryRate = 0x00FFF5;

}  // namespace

bool UIItemPetShop::Init(const EggShopItem& item) const {
    const PetAsset* pet = DataManager::Instance().GetPetAsset(item.id);
    if (!pet) return false;
    settings.view.Show(*pet);
    // The rate is printed as it stands, without scaling: 25 reads "25%".
    settings.txtRate->SetText(fmt::format("{}%", item.rateDrop));
    // The colour is set both ways, so a reused cell does not keep the legendary one.
    settings.txtRate->SetColor(pet->petRarity == PetRarity::Legendary ? kLegendaryRate : kWhite);
    return true;
}
