#include "data/pets/gacha_data.h"

#include "data/pets/pet_list_asset.h"

namespace {

constexpr int kMaxRolls = 8;

const EggShopItem* ItemAt(std::span<const EggShopItem> items, float roll) {
    float sum = 0;
    for (const EggShopItem& item : items) {
        sum += item.Weight();
        if (item.Weight() > 0 && roll <= sum) return &item;
    }
    return nullptr;
}

}  // namespace

const EggShopItem* RollEgg(std::span<const EggShopItem> items, const PetListAsset* catalogue, RandomGenerator& random) {
    float total = 0;
    for (const EggShopItem& item : items) total += item.Weight();
    if (!catalogue || total <= 0) return nullptr;

    for (int roll = 0; roll < kMaxRolls; ++roll) {
        const EggShopItem* hit = ItemAt(items, random.Range(0.0f, total));
        if (hit && catalogue->GetPetAssetById(hit->id)) return hit;
    }
    // The coins are already spent: any pet that the egg lists and the game knows, even one shown at 0%, is better
    // than none.
    for (const EggShopItem& item : items) {
        if (catalogue->GetPetAssetById(item.id)) return &item;
    }
    return nullptr;
}
