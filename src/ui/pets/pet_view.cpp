#include "ui/pets/pet_view.h"

#include "data/pets/pet_list_asset.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/number_shorten_format.h"

void PetView::Show(const PetAsset& pet) const {
    // A pet without a picture of its own shows none, not that of the pet that the view showed before.
    if (avatar) avatar->SetSprite(pet.avatar.Load());
    if (name) name->SetText(pet.name.empty() ? fmt::format("Pet {}", pet.id) : pet.name);
    if (bonus) bonus->SetText(NumberShortenFormat::FormatLongPetGoldBonus(pet.goldBonus));
    const std::size_t shown = std::min(static_cast<std::size_t>(pet.petRarity), rarities.size() - 1);
    for (std::size_t i = 0; i < rarities.size(); ++i) rarities[i]->SetActive(i == shown);
}

void PetView::SetVisible(bool visible) const {
    if (avatar) avatar->Object().SetActive(visible);
    if (name) name->Object().SetActive(visible);
    if (bonus) bonus->Object().SetActive(visible);
    for (const Ref<SceneObject>& look : rarities) look->SetActive(false);
}
