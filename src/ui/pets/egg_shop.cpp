/*
 * Gives each egg stand its price, adverts and pets, and reports when the player walks into one.
 * The controller deals out the egg data on the first frame; from then on a stand answers questions
 * about its own egg. Enabled stands keep themselves in a shared list, which the search for the
 * cheapest price goes through.
 */
#include "ui/pets/egg_shop.h"

#include <limits>

#include "data/data_manager.h"
#include "data/saves/key_pref.h"
#include "engine/canvas/label.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/message_bus.h"
#include "framework/tag_const.h"
#include "ui/number_shorten_format.h"

namespace {

// A type of its own, so that RunState keeps this list apart from any other vector of stands. It
// holds plain pointers, which is why a stand must take itself out in OnDisable.
struct ActiveStands : std::vector<EggShop*> {};

// The stand's id is part of the key, so each id needs to be unique: two stands with the same one
// would share a count.
std::string AdvertCountKey(int stand) { return fmt::format("{}_{}", KeyPref::AMOUNT_ADS_VIEW_CLAMP_EGG, stand); }

}  // namespace

void EggShop::Init(GachaData data) {
    _gachaData = std::move(data);
    // The price comes from the data stored just above, so the label has to be written after the
    // move.
    if (settings.txtCoinRequire) settings.txtCoinRequire->SetText(NumberShortenFormat::FormatBigInteger(GoldRequire()));
}

Sprite EggShop::EggSprite() const { return _gachaData.icon.Load(); }

Sprite EggShop::EggTexture() const { return _gachaData.textureAvatar.Load(); }

std::optional<int> EggShop::TryGetCoinCostAsInt() const {
    const BigInteger cost = GoldRequire();
    // The range is tested on the big number, before the conversion: 2147483647 still fits,
    // 2147483648 gives none. A double holds every int exactly, so the cast loses nothing.
    if (cost < 0 || cost > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(cost.ToDouble());
}

int EggShop::AmountAdsView() const { return Preferences::GetInt(AdvertCountKey(ID())); }

void EggShop::SetAmountAdsView(int count) { Preferences::SetInt(AdvertCountKey(ID()), count); }

const EggShopItem* EggShop::Gacha() const {
    return RollEgg(ArrEggShopItem(), DataManager::Instance().GetPetListAsset(), Random());
}

bool EggShop::IsValidCompanionPetId(int id) { return DataManager::Instance().GetPetAsset(id) != nullptr; }

void EggShop::OnEnable() { RunState<ActiveStands>().push_back(this); }

void EggShop::OnDisable() { std::erase(RunState<ActiveStands>(), this); }

void EggShop::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(TagConst::PLAYER)) MessageBus::Publish(EventOpenEgg{this});
}

std::optional<int> CheapestEggPrice() {
    std::optional<int> cheapest;
    for (const EggShop* stand : RunState<ActiveStands>()) {
        // A price that does not fit an int becomes 0 and is passed over just like a free egg.
        // Prices of 0, 300 and 120 give 120; with none above 0 the result is empty.
        const int cost = stand->TryGetCoinCostAsInt().value_or(0);
        if (cost > 0 && (!cheapest || cost < *cheapest)) cheapest = cost;
    }
    return cheapest;
}

void EggGachaController::OnFirstFrame() {
    if (!settings.gachaDataAsset) return Log::Error("GachaDataAsset is not assigned in EggGachaController.");
    if (settings.arrEggShop.empty()) return Log::Error("EggShops are not assigned in EggGachaController.");
    const std::vector<GachaData>& eggs = settings.gachaDataAsset->gachaList;
    // Eggs and stands are paired by position, up to the end of the shorter list. An empty place is
    // logged but still uses up its egg, so the stands after it keep theirs.
    for (std::size_t i = 0; i < std::min(eggs.size(), settings.arrEggShop.size()); ++i) {
        if (settings.arrEggShop[i]) {
            settings.arrEggShop[i]->Init(eggs[i]);
        } else {
            Log::Error("One of the EggShops is not assigned properly.");
        }
    }
}
