/*
 * Turns the JSON catalogues into typed books and registers a loader for each with Resources. A
 * loader goes through ReadEntries, which makes one default entry per object in the file and lets
 * the Read overload for its type fill it; books with lookups are then indexed before they are
 * handed out. Eggs hold a nested list and have a loader of their own. Mistakes in the data are
 * logged, and the entry stays with its defaults for whatever could not be read.
 */
#include "data/catalogues/catalogues.h"

#include <array>
#include <set>

#include "data/catalogues/catalogue_file.h"
#include "data/catalogues/scene_so.h"
#include "data/catalogues/sound_so.h"
#include "data/catalogues/stair_so.h"
#include "data/data_manager.h"
#include "data/pets/gacha_data.h"

namespace {

constexpr auto kOptional = CatalogueEntry::kOptional;

// ReadEnum casts a name's position to the enum, so these lists must keep the order of the enum's
// values. A name put in the middle would shift the meaning of all that follow it.
constexpr std::array<std::string_view, 3> kPickupNames{"Coin", "Diamond", "Cup"};
constexpr std::array<std::string_view, 5> kRarityNames{"Common", "Uncommon", "Rare", "Epic", "Legendary"};
constexpr std::array<std::string_view, 10> kSoundNames{"None",   "UI_Button", "RedGreenButton", "Door", "Claim",
                                                       "JumpFx", "Alarm",     "CheckPoint",     "Item", "Hurt"};

// Reads what the entries unlocked by adverts share. An entry that leaves out the price or the
// owned flag keeps the default of its type.
template <class Item>
void ReadBuyable(CatalogueEntry& entry, Item& item) {
    entry.Read("id", item.id);
    entry.Read("priceAds", item.priceAds, kOptional);
    entry.Read("isBuy", item.isBuy, kOptional);
}

void Read(CatalogueEntry& entry, ModelAsset& skin) {
    ReadBuyable(entry, skin);
    entry.Read("name", skin.name, kOptional);
    entry.Read("avatarImage", skin.avatarImage);
    entry.Read("model", skin.model);
    entry.Read("headModel", skin.headModel);
    entry.Read("vfx", skin.vfx, kOptional);
    entry.Read("trail", skin.trail, kOptional);
}

void Read(CatalogueEntry& entry, WingAsset& wing) {
    ReadBuyable(entry, wing);
    entry.Read("name", wing.name, kOptional);
    entry.Read("icon", wing.icon);
    entry.Read("model", wing.model);
}

void Read(CatalogueEntry& entry, KeyboardAsset& keyboard) {
    ReadBuyable(entry, keyboard);
    entry.Read("name", keyboard.name);
    entry.Read("avatarImage", keyboard.avatarImage);
    entry.Read("sound", keyboard.sound);
}

void Read(CatalogueEntry& entry, ShoeData& shoe) {
    ReadBuyable(entry, shoe);
    entry.Read("avatarImage", shoe.avatarImage);
    entry.Read("model", shoe.model);
    entry.Read("jumpPowerMult", shoe.jumpPowerMult);
    entry.Read("coinPrice", shoe.coinPrice, kOptional);
}

// Stairs have a price in coins besides the optional one in adverts, and here the coin price is the
// required one.
void Read(CatalogueEntry& entry, StairSO& stair) {
    ReadBuyable(entry, stair);
    entry.Read("priceCoin", stair.priceCoin);
}

void Read(CatalogueEntry& entry, EvoPetAsset& pet) {
    entry.Read("id", pet.id);
    entry.Read("avatarImage", pet.avatarImage);
    entry.Read("model", pet.model);
    entry.Read("jumpCount", pet.jumpCount);
    entry.Read("jumpPowerMult", pet.jumpPowerMult);
}

void Read(CatalogueEntry& entry, PetAsset& pet) {
    entry.Read("id", pet.id);
    entry.Read("name", pet.name);
    entry.ReadEnum("rarity", pet.petRarity, kRarityNames);
    entry.Read("goldBonus", pet.goldBonus);
    entry.Read("prefab", pet.petPrefab);
    entry.Read("avatar", pet.avatar);
    entry.Read("requiredAdsToUnlock", pet.requiredAdsToUnlock);
}

// The tier's number is not read from the file; LoadJumpTiers gives it by position.
void Read(CatalogueEntry& entry, JumpPowerUpgradeData& tier) {
    entry.Read("jumpPowerUnlock", tier.jumpPowerUnlock);
    entry.Read("heightScale", tier.jumpHeightMultStackForJumpPhysicsScale);
    entry.Read("cupRequiredUnlock", tier.cupRequiredUnlock);
}

void Read(CatalogueEntry& entry, CollectData& pickup) {
    entry.ReadEnum("type", pickup.collectType, kPickupNames);
    entry.Read("model", pickup.model);
}

void Read(CatalogueEntry& entry, SceneData& scene) {
    entry.ReadEnum("type", scene.sceneType, kSceneTypeNames);
    entry.Read("sceneName", scene.sceneName);
    entry.Read("sceneImage", scene.sceneImage, kOptional);
}

// The type is the key by which repeats are found; a sound without a volume keeps the default of
// SoundData.
void Read(CatalogueEntry& entry, SoundData& sound) {
    entry.ReadEnum("type", sound.type, kSoundNames);
    entry.Read("clip", sound.clip);
    entry.Read("volume", sound.volume, kOptional);
}

/// Without a key member, entries are not checked for repeats.
template <class Entry, class Key = int>
std::vector<Entry> ReadEntries(std::string_view file, Key Entry::*keyMember = nullptr,
                               EmptySlots emptySlots = EmptySlots::kSkipped) {
    std::vector<Entry> entries;
    std::set<Key> keys;
    ReadCatalogueFile(
        file,
        [&](CatalogueEntry& entry) {
            // The entry is added before it is read, so one with mistakes still takes its place in
            // the list. The overload is chosen by the entry's type, so a new kind of entry needs
            // its own Read.
            Read(entry, entries.emplace_back());
            // A repeat is only reported and remains in the list. Two entries without a readable
            // key both keep the default one, so the second is reported here too.
            if (keyMember && !keys.insert(entries.back().*keyMember).second) entry.Report("repeats an earlier entry");
        },
        emptySlots);
    return entries;
}

// Lookups in a book find nothing until Init has run, so loaders pass their books through here
// before returning them.
template <class Book>
Book Indexed(Book book) {
    book.Init();
    return book;
}

template <class Book, class Entry>
void RegisterById(const char* file, EmptySlots emptySlots = EmptySlots::kSkipped) {
    // Only the loader is registered here; the file is read when the loader runs. The file name is
    // captured as a pointer, so it has to be a literal or something else that lasts as long.
    Resources::Register<Book>(Book::kResource,
                              [=] { return Indexed(Book(ReadEntries(file, &Entry::id, emptySlots))); });
}

JumpPowerUpgradeSO LoadJumpTiers() {
    // Tiers have no key in the file, so they are not checked for repeats. Reading stops at an
    // empty slot: with the third one empty, two tiers remain, and the fourth does not slip into
    // number 3.
    auto tiers = ReadEntries<JumpPowerUpgradeData, int>("jump_tiers.json", nullptr, EmptySlots::kReported);
    int tierNumber = 0;
    // The first tier gets 1, the next 2 and so on. This comes before Indexed, so that Init sees
    // finished entries.
    for (JumpPowerUpgradeData& tier : tiers) tier.jumpCount = ++tierNumber;
    return Indexed(JumpPowerUpgradeSO(std::move(tiers)));
}

CollectSO LoadPickups() {
    constexpr std::string_view kFile = "pickups.json";
    CollectSO pickups = Indexed(CollectSO(ReadEntries(kFile, &CollectData::collectType, EmptySlots::kReported)));
    // Looks up each pickup type by its number and logs those without an entry, such as Cup when
    // the file has only Coin and Diamond. The book is returned all the same, so callers can still
    // get null for such a type.
    for (std::size_t type = 0; type < kPickupNames.size(); ++type) {
        if (!pickups.GetCollectData(static_cast<CollectInMapType>(type))) {
            Log::Error("Catalogue {}: no entry for {}", kFile, kPickupNames[type]);
        }
    }
    return pickups;
}

GachaDataAsset LoadEggs() {
    GachaDataAsset eggs;
    ReadCatalogueFile("eggs.json", [&](CatalogueEntry& entry) {
        // The reference holds for the whole visit, because the list grows again only when the next
        // egg begins. The same goes for the items of the inner list.
        GachaData& egg = eggs.gachaList.emplace_back();
        entry.Read("name", egg.name);
        entry.Read("icon", egg.icon);
        entry.Read("textureAvatar", egg.textureAvatar, kOptional);
        entry.Read("model", egg.model);
        entry.Read("coinCost", egg.coinString);
        entry.Read("adsCost", egg.adsCost, kOptional);
        entry.ReadList("pets", [&](CatalogueEntry& pet) {
            EggShopItem& item = egg.petList.emplace_back();
            // Unlike the ids of the main lists, a pet's id is not checked for repeats here, nor
            // against the companion pets.
            pet.Read("id", item.id);
            pet.Read("rateDrop", item.rateDrop);
            pet.Read("rateBuff", item.rateBuff, kOptional);
        });
    });
    return eggs;
}

}  // namespace

// Has to run before anything asks Resources for a book; AudioSystem, for one, looks up the sound
// catalogue in its OnCreate and plays no catalogued sound without it.
void RegisterCatalogues() {
    RegisterById<ModelSO, ModelAsset>("skins.json");
    RegisterById<WingSO, WingAsset>("wings.json");
    RegisterById<KeyboardSO, KeyboardAsset>("keyboards.json");
    // Shoes and jump tiers are found by their place in the list, so an empty slot would move all after it.
    RegisterById<ShoeSO, ShoeData>("shoes.json", EmptySlots::kReported);
    RegisterById<StairList, StairSO>("stairs.json");
    RegisterById<EvoPetSO, EvoPetAsset>("evolution_pets.json");
    RegisterById<PetListAsset, PetAsset>("companion_pets.json");
    Resources::Register<JumpPowerUpgradeSO>(JumpPowerUpgradeSO::kResource, LoadJumpTiers);
    Resources::Register<GachaDataAsset>(GachaDataAsset::kResource, LoadEggs);
    Resources::Register<CollectSO>(CollectSO::kResource, LoadPickups);
    // The scene and sound books are built straight from their lists, with no Init. Their entries
    // are still checked for a repeated type.
    Resources::Register<SceneSO>(SceneSO::kResource,
                                 [] { return SceneSO{ReadEntries("scenes.json", &SceneData::sceneType)}; });
    Resources::Register<SoundSO>(SoundSO::kResource,
                                 [] { return SoundSO{ReadEntries("sounds.json", &SoundData::type)}; });
}
