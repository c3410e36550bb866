// Draws the icon atlas of a server folder from the models of its wardrobe: bake_atlas FOLDER

#include <cstdio>

#include "content/wardrobe/wardrobe_catalogue.h"
#include "engine/core/files.h"
#include "engine/graphics/graphics_device.h"
#include "engine/online/ad_network.h"
#include "playtest/game_driver.h"

using namespace AccessorySystem;

namespace {

// Icons are square cells in the sheet, so the width serves for both sides.
constexpr int kSide = static_cast<int>(Wardrobe::kIconSize.x);
constexpr int kColumns = 8;

// Moves the value out of a good result, and turns a failed one into the exception whose message
// main prints.
template <class T>
T OrThrow(Result<T> result) {
    if (!result) throw DriverError(result.Error());
    return std::move(*result);
}

/// The local icons, and one more for each record that only the server has.
SpriteAtlas CollectIcons(GameDriver& game) {
    // Loading goes on only while the game runs, so the wait goes through the driver. The manager
    // may not exist in the first frames, hence the test before the instance is used.
    if (!game.WaitUntil(
            [] { return AccessoryManager::TryGetInstance() && AccessoryManager::Instance()->IsLoaded(); })) {
        throw DriverError("the catalogue did not load");
    }
    AccessoryManager& catalogue = *AccessoryManager::Instance();
    const auto load = [&](const std::string& address, int id, AccessoryManager::AssetType type) {
        const auto handle = catalogue.LoadAssetAsync(address, id, type);
        game.WaitUntil([&] { return handle.IsDone(); });
        // The outcome of the wait is not looked at, as a load that brought nothing is caught here.
        if (!handle.Value()) throw DriverError("cannot load " + address);
        return *handle.Value();
    };
    const auto wearable = [&](const EquipItemAsset& item) {
        return load(item.localPrefab, item.itemId, AccessoryManager::AssetType::EquipItemPrefab);
    };
    const auto character = [&](int id) {
        const auto record = catalogue.GetCharacterById(id);
        // An id without a record falls back on the first character's model, so the list must not
        // be empty. The load still gets the id that was asked for.
        return load((record ? record : catalogue.CharacterListAsset().characters.front())->characterModelPath, id,
                    AccessoryManager::AssetType::CharacterModel);
    };

    // Starts from a copy of the local icons, which therefore come first in the sheet.
    SpriteAtlas icons = catalogue.settings.baseDataAsset->baseAvatarAtlas;
    const auto add = [&](const ItemAsset& record, const auto& draw) {
        // A name that is already there keeps its icon. `draw` is a callable so that no model is
        // loaded for a record that is skipped.
        if (std::ranges::count(icons, record.IconName(), &SpriteAtlas::value_type::first) == 0) {
            icons.emplace_back(record.IconName(), draw());
        }
    };
    for (const auto& item : catalogue.EquipItemListAsset().items) {
        add(*item,
            [&] { return Sprite::Icon(wearable(*item), {.size = Wardrobe::kIconSize, .zoom = 0.85f, .outline = 3}); });
    }
    for (const auto& record : catalogue.CharacterListAsset().characters) {
        add(*record, [&] { return Wardrobe::OutfitIcon(character(record->itemId), {}); });
    }
    for (const auto& pack : catalogue.AccessoryPackListAsset().packs) {
        add(*pack, [&] {
            Wardrobe::Outfit outfit;
            for (const auto& item : pack->items) outfit.emplace_back(wearable(*item), item->slots);
            return Wardrobe::OutfitIcon(character(pack->characterId), outfit);
        });
    }
    return icons;
}

void Bake(const std::filesystem::path& folder) {
    // The folder is both the server that the records come from and the place where the sheet is
    // written.
    GameDriver game({.server = folder, .prepare = [] { Engine::Current().Provide<AdNetwork>(nullptr); }});
    const SpriteAtlas icons = CollectIcons(game);

    // Rounds the rows up: 17 icons in 8 columns give (17 + 7) / 8 = 3 rows.
    Bitmap sheet(kColumns * kSide, (static_cast<int>(icons.size()) + kColumns - 1) / kColumns * kSide);
    Json sprites;
    int index = 0;
    for (const auto& [name, sprite] : icons) {
        const Bitmap icon = OrThrow(Engine::Current().BackEnd<GraphicsDevice>()->Capture(sprite));
        // The copy below takes `kSide` rows of `kSide` pixels without looking, so another size
        // would read wrong pixels or run past the end.
        if (icon.width != kSide || icon.height != kSide) throw DriverError(name + " has the wrong size");
        const int x = index % kColumns * kSide;
        // The index moves on here, so x has to be worked out first. Icon 10 goes to column 2 of
        // row 1.
        const int y = index++ / kColumns * kSide;
        for (int row = 0; row < kSide; ++row) {
            // Copies one row at a time, at four bytes a pixel, because the sheet's rows are longer
            // than the icon's.
            std::copy_n(&icon.bytes[row * kSide * 4], kSide * 4, &sheet.bytes[((y + row) * sheet.width + x) * 4]);
        }
        sprites.Set(name, Json::Array{x, y, kSide, kSide});
    }
    const Json atlas = Json::Object{{"image", "wardrobe/icons.png"}, {"sprites", sprites}};
    // Written before the JSON that names it: if this fails, the exception leaves icons.json as it
    // was.
    OrThrow(Files::Write(folder / "wardrobe/icons.png", OrThrow(sheet.EncodePng())));
    OrThrow(Files::Write(folder / "wardrobe/icons.json", atlas.Dump() + "\n"));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw DriverError("usage: bake_atlas FOLDER");
        Bake(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
