/*
 * Reads three JSON lists and matches their records to models built in code, which gives the
 * accessory system its prefabs, icons and tabs. CatalogueSettings is the way in: LocalData fills
 * one BaseDataAsset, and Tabs then picks icons out of its atlas. Packs come last there, because
 * their icons are drawn from the prefabs that the wearables and characters have added. A record
 * without a model is logged and left out, so the rest still loads.
 */
#include "content/wardrobe/wardrobe_catalogue.h"

#include "accessory/as_common.h"
#include "accessory/character_equip_system.h"
#include "content/models/effects.h"
#include "content/models/registration.h"
#include "content/models/runner/runner.h"
#include "content/wardrobe/wearables.h"
#include "engine/scene/resources.h"

namespace Wardrobe {
namespace {

using namespace AccessorySystem;

constexpr int kMascotId = 1;

// A document that can't be read gives an empty list after the error is logged, so the other lists
// still fill.
template <class List>
List ReadDocument(const char* fileName) {
    const std::optional<List> list =
        ASCommon::LoadFromJson<List>(Engine::Current().AssetFolder() / "wardrobe" / fileName);
    if (!list) Log::Error("wardrobe/{} cannot be read", fileName);
    return list.value_or(List{});
}

/// A local model goes by the last word of its address. Null, with an error logged, when there is none.
template <class Entry>
const Entry* ModelAt(std::span<const Entry> models, const std::string& address) {
    // The stem drops folders and the extension, so "models/hats/crown.prefab" looks for "crown".
    const auto found = std::ranges::find(models, std::filesystem::path(address).stem().string(), &Entry::name);
    if (found == models.end()) Log::Error("The wardrobe has no model for \"{}\"", address);
    return found == models.end() ? nullptr : &*found;
}

void AddWearables(BaseDataAsset& data) {
    for (const auto& item : data.baseEquipItemList.items) {
        const Wearable* wearable = ModelAt(Wearables(), item->localPrefab);
        if (!wearable) continue;
        const Template model(std::string(wearable->name), wearable->build);
        data.baseEquipItemPrefabs.push_back({item->itemId, model});
        data.baseAvatarAtlas.emplace_back(
            item->IconName(),
            Sprite::Icon(model,
                         {.size = kIconSize, .yaw = wearable->iconYaw, .pitch = 20, .zoom = 0.85f, .outline = 3}));
    }
}

void AddCharacters(BaseDataAsset& data) {
    for (const auto& record : data.baseCharacterList.characters) {
        const Character* character = ModelAt(Characters(), record->characterModelPath);
        if (!character) continue;
        // The lambda keeps only the pointer, which stays valid because it points into the static
        // table behind Characters().
        const Template model(std::string(character->name), [character](SceneObject& figure) {
            Models::BuildMascot(figure, character->look);
            RigCharacter(figure);
        });
        data.baseCharacterModelPrefabs.push_back({record->itemId, model});
        // An empty outfit pictures the character with nothing equipped.
        data.baseAvatarAtlas.emplace_back(record->IconName(), OutfitIcon(model, {}));
    }
}

void AddPackIcons(BaseDataAsset& data) {
    for (const auto& pack : data.baseAccessoryPackList.packs) {
        Outfit wearables;
        for (const auto& item : pack->items) wearables.emplace_back(data.GetEquipItemPrefab(item->itemId), item->slots);
        // A pack that names no character is shown on the mascot.
        const Template character =
            data.GetCharacterModelPrefab(pack->characterId == kNoItem ? kMascotId : pack->characterId);
        // Without a character there is nothing to dress, so the pack gets no icon.
        if (character) data.baseAvatarAtlas.emplace_back(pack->IconName(), OutfitIcon(character, wearables));
    }
}

std::shared_ptr<const BaseDataAsset> LocalData() {
    auto data = std::make_shared<BaseDataAsset>();
    data->baseEquipItemList = ReadDocument<EquipItemListAsset>("EquipItems.json");
    data->baseCharacterList = ReadDocument<CharacterListAsset>("Character.json");
    data->baseAccessoryPackList = ReadDocument<AccessoryPackListAsset>("AccessoryPacks.json");
    AddWearables(*data);
    AddCharacters(*data);
    AddPackIcons(*data);
    data->baseAvatarAtlas.emplace_back("icon_not_equipped", Sprite::FromAsset("wardrobe/not_equipped.svg"));
    return data;
}

EquipTypeSpriteList Tabs(const SpriteAtlas& icons) {
    const auto icon = [&](std::string_view name) {
        const auto found = std::ranges::find(icons, name, &SpriteAtlas::value_type::first);
        // An empty sprite stands for a name that the atlas lacks.
        return found == icons.end() ? Sprite() : found->second;
    };
    return {{{EquipType::AccessoryPack, "Packs", Resources::Load<Sprite>("icons/gift")},
             {EquipType::CharacterSkin, "Heroes", Resources::Load<Sprite>("skins/pip/icon")},
             {EquipType::Head, "Head", icon("crown")},
             {EquipType::Body, "Body", icon("duck_ring")},
             {EquipType::Hand, "Hands", icon("boxing_gloves")},
             {EquipType::Foot, "Feet", icon("skates")},
             {EquipType::Back, "Back", icon("air_tanks")}}};
}

}  // namespace

// AddCharacters calls this after BuildMascot, since the equip points and the runner need the
// figure's bones.
void RigCharacter(SceneObject& figure) {
    figure.Add<CharacterEquipSystem>({.equipItemEffectPrefab = Effects::OneShot("EquipSparkle", Effects::Sparkle)})
        .AutoCreateEquipPoints();
    Models::MakeRunner(figure);
}

Sprite OutfitIcon(const Template& character, const Outfit& wearables) {
    // Captures copies, so the template doesn't depend on the caller's outfit, which in
    // AddPackIcons lasts for one pass of the loop.
    const Template dressed("Outfit", [character, wearables](SceneObject& figure) {
        character.Fill(figure);
        // The character's own builder must have added the equip system, as RigCharacter does.
        const auto& outfit = figure.Require<CharacterEquipSystem>();
        for (const auto& [model, slots] : wearables) {
            for (const EquipSlot slot : slots) {
                // Skips a wearable without a model and a slot without a point, so one gap doesn't
                // lose the whole picture.
                SceneObject* point = outfit.TryGetPoint(slot);
                if (model && point) model.Fill(*point);
            }
        }
        Models::Strike(figure, *Models::RunnerAnimations(), "Idle", 0);
    });
    return Sprite::Icon(dressed, {.size = kIconSize, .pitch = 6, .outline = 3});
}

AccessoryManager::Settings CatalogueSettings() {
    const auto data = LocalData();
    return {
        .equipTypeAssetList = Tabs(data->baseAvatarAtlas), .baseDataAsset = data, .rigRemoteCharacter = RigCharacter};
}

void Register() {
    Models::RegisterIcon("icons/gem",
                         [] { return MakeModel([](ModelBuilder& m) { m.Gem({}, 0.5f, 0.8f, Models::kPink); }); });
    Resources::Register<Sprite>("icon_default", [] { return Resources::Load<Sprite>("icons/wardrobe"); });
}

}  // namespace Wardrobe
