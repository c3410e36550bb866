/*
 * Hands out currency packs and sells booster uses for saved diamonds. Packs go through the shared
 * grant functions, while the three diamond purchases share one helper and differ in the counter
 * they raise and the message they show. Pack amounts are written to their labels each time the
 * panel is enabled.
 */
#include "ui/offers/shop_item_ui.h"

#include "data/saves/pref.h"
#include "engine/canvas/label.h"
#include "ui/gui_manager.h"
#include "ui/number_shorten_format.h"
#include "ui/offers/grants.h"

namespace {

// Without a GUI the message is dropped, and the grant or purchase it reports still stands.
void Toast(std::string_view message) {
    if (GuiManager* gui = GuiManager::Current()) gui->ShowMess(message);
}

void GrantPack(const ShopItemUI::Pack& pack, std::string_view message) {
    Grants::Currency(CollectInMapType::Cup, static_cast<float>(pack.cup));
    Grants::Currency(CollectInMapType::Coin, static_cast<float>(pack.coin));
    Grants::Currency(CollectInMapType::Diamond, static_cast<float>(pack.diamond));
    Toast(message);
}

// The balance is tested before anything changes, so a refusal leaves both diamonds and boosters as
// they were. With 50 diamonds the purchase leaves 0 and adds 3 uses; with 49 it is refused.
bool TrySpendDiamondAndAddBooster(void (*addUses)(int), std::string_view message) {
    if (Pref::GameDiamond() < ShopItemUI::kDiamondBoosterPrice) {
        Toast("Not enough diamond!");
        return false;
    }
    Pref::AddGameDiamond(-ShopItemUI::kDiamondBoosterPrice);
    addUses(ShopItemUI::kDiamondBoosterStack);
    Toast(message);
    return true;
}

void WriteAmount(const Ref<Label>& label, int amount) {
    if (label) label->SetText("x" + NumberShortenFormat::FormatShorten(amount));
}

}  // namespace

void ShopItemUI::ApplyPackPrism() { GrantPack(settings.prism, "Prism Pack received!"); }
void ShopItemUI::ApplyPackNexus() { GrantPack(settings.nexus, "Nexus Pack received!"); }

void ShopItemUI::ApplyPackEternal() {
    // The currency and the message come first, then 15 uses of each booster on top.
    GrantPack(settings.eternal, "Eternal Pack received!");
    Grants::FreeUsesOfEachBooster(kEternalAllBoostersExtra);
}

bool ShopItemUI::TryBuyDiamondCarpet() {
    return TrySpendDiamondAndAddBooster(Pref::AddBoosterJetpackFreeUses, "Carpet purchased!");
}

bool ShopItemUI::TryBuyDiamondShield() {
    return TrySpendDiamondAndAddBooster(Pref::AddBoosterShieldFreeUses, "Shield purchased!");
}

bool ShopItemUI::TryBuyDiamondJumpPower() {
    return TrySpendDiamondAndAddBooster(Pref::AddBoosterEvoJumpPowerDoubleFreeUses, "Jump Power purchased!");
}

void ShopItemUI::OnEnable() {
    // Goes over pointers, so the packs and their label references are not copied.
    for (const Pack* pack : {&settings.prism, &settings.nexus, &settings.eternal}) {
        WriteAmount(pack->txtCup, pack->cup);
        WriteAmount(pack->txtCoin, pack->coin);
        WriteAmount(pack->txtDiamond, pack->diamond);
    }
}
