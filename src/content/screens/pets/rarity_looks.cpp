/*
 * Builds one switched-off look for each entry of a shared rarity table and returns them in table
 * order, so in both lists index 0 is COMMON and index 4 is LEGENDARY.
 */
#include "content/screens/pets/rarity_looks.h"

#include "content/screens/kit/widgets.h"

namespace Screens {
namespace {

using namespace Kit;

struct Rarity {
    std::string_view name;
    Palette plate;
    Palette badge;
};

constexpr Rarity kRarities[] = {
    {"COMMON", kPearl, kMuted},     {"UNCOMMON", kCellGreen, kGreen},  {"RARE", kCellBlue, kBlue},
    {"EPIC", kCellPurple, kPurple}, {"LEGENDARY", kCellGold, kYellow},
};

}  // namespace

std::vector<Ref<SceneObject>> AddRarityPlates(SceneObject& parent) {
    std::vector<Ref<SceneObject>> looks;
    for (const Rarity& rarity : kRarities) {
        looks.emplace_back(Plate(parent, "Rarity", Fill(), rarity.plate, 20).Object().SetActive(false));
    }
    return looks;
}

std::vector<Ref<SceneObject>> AddRarityShowcases(SceneObject& parent, float badgeDown) {
    std::vector<Ref<SceneObject>> looks;
    for (const Rarity& rarity : kRarities) {
        // The two sky colours come from the plate palette's lip and bottom, so a rarity's showcase
        // follows its small plate when the table changes.
        SceneObject& look = Showcase(parent, Fill(), rarity.plate.lip, rarity.plate.bottom).Object();
        Badge(look, rarity.name, Top(0, badgeDown, 148, 32), rarity.badge);
        looks.emplace_back(look.SetActive(false));
    }
    return looks;
}

}  // namespace Screens
