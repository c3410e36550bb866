/*
 * Puts wearables on a character by loading a template and instantiating it under the equip point
 * of each slot. Equip claims the item's slots and starts the loads, Attach finishes a slot when
 * its load reports, and Unequip destroys the instance and resets the slot. They share `_slots`,
 * indexed by the slot's enum value. The points must exist before Equip, either from the settings
 * or from AutoCreateEquipPoints, which derives them from bone names.
 */
#include "accessory/character_equip_system.h"

#include <algorithm>
#include <cctype>

#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "accessory/passing_effect.h"

namespace AccessorySystem {

namespace {

struct BoneKeywords {
    EquipSlot slot;
    std::vector<std::string_view> keywords;
};

// Keywords must be in lower case, because they are sought inside lowered bone names:
// "Rig_LeftHand" fits "lefthand", "Left_Hand" does not. Body and Foot share their keywords, so
// both can get a point on the same bone.
std::vector<BoneKeywords> AllBoneKeywords() {
    return {
        {EquipSlot::Head, {"headtop"}},
        {EquipSlot::Back, {"spine", "chest", "back"}},
        {EquipSlot::Body, {"hips", "body", "pelvis"}},
        {EquipSlot::LeftHand, {"lefthand"}},
        {EquipSlot::Foot, {"hips", "body", "pelvis"}},
        {EquipSlot::RightHand, {"righthand"}},
    };
}

// Lists a parent before its children, which decides the bone that a keyword search meets first. An
// inactive child hides its whole branch, while the starting object is listed without a check.
void CollectActive(SceneObject& object, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (SceneObject* child : object.Children()) {
        if (child->IsActive()) CollectActive(*child, found);
    }
}

// Fits `_slots` because the enumerators run from 0 to 5 and the array is sized by kEquipSlots,
// which has those six.
std::size_t IndexOf(EquipSlot slot) { return static_cast<std::size_t>(slot); }

}  // namespace

void CharacterEquipSystem::Equip(const std::shared_ptr<const EquipItemAsset>& item) {
    if (!item || item->localPrefab.empty()) {
        Log::Warning("Cannot equip item: item is null or localPrefab is empty");
        return;
    }
    AccessoryManager* catalogue = AccessoryManager::Instance();
    if (!catalogue) return;

    // Every slot is claimed now, so that a later request for any of them is known to be the newer one.
    for (const EquipSlot slot : item->slots) {
        Unequip(slot);
        Slot& state = _slots.at(IndexOf(slot));
        // Set before the point is looked up, so a slot without a point also counts as in use.
        state.inUse = true;
        if (!TryGetPoint(slot)) {
            Log::Warning("Equip point not found for slot: {}", ToString(slot));
            continue;
        }
        // Stored in the slot before the callback is attached, so Attach finds the handle there
        // even if it runs at once.
        state.handle =
            catalogue->LoadAssetAsync(item->localPrefab, item->itemId, AccessoryManager::AssetType::EquipItemPrefab);
        // The lambda holds the shared pointer, which keeps the record alive until the load
        // reports, even if the catalogue's list is replaced meanwhile.
        state.handle.WhenDone(*this, [this, slot, item](const auto& loaded) { Attach(slot, *item, loaded); });
    }
}

void CharacterEquipSystem::Attach(EquipSlot slot, const EquipItemAsset& item, const LoadHandle<Template>& loaded) {
    Slot& state = _slots.at(IndexOf(slot));
    if (!loaded.Value()) {
        Log::Error("Failed to load equip item prefab from remote and base data: {}, itemId: {}", item.localPrefab,
                   item.itemId);
        state.handle.Release();
        return;
    }
    // The lambda borrows locals by reference. That holds because LocalEquipAssetProvider calls
    // back before Load returns; a provider that answers later would need copies.
    _assetProvider.Load(*loaded.Value(), [&](const Template& model) {
        if (!model) {
            Log::Error("AssetProvider returned null prefab");
            state.handle.Release();
            return;
        }
        // Looked up afresh rather than carried over from Equip, so a point replaced during the
        // load is respected.
        SceneObject* point = TryGetPoint(slot);
        // The reset puts the instance exactly on the point and discards the position, rotation and
        // scale stored on the template's root.
        state.instance = Instantiate(model, point, [](SceneObject& instance) {
            instance.SetLocalPosition({}).SetLocalEuler({}).SetLocalScale(1.0f);
        });
        PlayEquipItemEffect(point);
    });
}

void CharacterEquipSystem::Unequip(EquipSlot slot) {
    Slot& state = _slots.at(IndexOf(slot));
    // Must come before the reset, which forgets the reference to the instance.
    if (state.instance) state.instance->DestroyNow();
    state = {};
}

void CharacterEquipSystem::UnEquipAllItems() {
    for (const EquipSlot slot : kEquipSlots) {
        if (_slots[IndexOf(slot)].handle.IsValid()) Unequip(slot);
    }
}

void CharacterEquipSystem::InitEquipItem() {
    const AccessoryManager* catalogue = AccessoryManager::Instance();
    if (!catalogue) return;
    const auto& items = catalogue->EquipItemListAsset().items;
    // Where two saved items claim the same slot, the later type in kEquipTypes keeps it, since
    // Equip empties the slot first.
    for (const EquipType type : kEquipTypes) {
        const int id = ASPref::GetAccessoryEquip(type);
        if (id == kNoItem) continue;
        // Id and type must both match, so an id saved for Head does not bring in a Back item with
        // the same number. A saved id that the catalogue lacks is passed over.
        const auto saved = std::ranges::find_if(
            items, [&](const auto& item) { return item->itemId == id && item->equipType == type; });
        if (saved != items.end()) Equip(*saved);
    }
}

bool CharacterEquipSystem::GetEquippedItem(EquipSlot slot) const { return _slots.at(IndexOf(slot)).inUse; }

SceneObject* CharacterEquipSystem::TryGetPoint(EquipSlot slot) const {
    const auto entry = std::ranges::find(settings.equipPoints, slot, &EquipPoint::type);
    return entry == settings.equipPoints.end() ? nullptr : entry->point.Get();
}

void CharacterEquipSystem::PlayEquipItemEffect(const SceneObject* point) const {
    if (point) PlayPassingEffect(settings.equipItemEffectPrefab, *point, settings.effectDuration);
}

void CharacterEquipSystem::AutoCreateEquipPoints() {
    std::vector<SceneObject*> bones;
    // Gathered once, before points are added, so a new child such as "EquipPoint_Body" is no
    // candidate for the keyword "body" in this call.
    CollectActive(Object(), bones);
    for (const auto& [slot, keywords] : AllBoneKeywords()) {
        // A slot that already has a point is not searched for, so calling this again leaves
        // existing points as they are.
        SceneObject* bone = TryGetPoint(slot) ? nullptr : FindBoneByKeyword(bones, keywords);
        if (!bone) continue;
        SceneObject& point = bone->AddChild(fmt::format("EquipPoint_{}", ToString(slot)));
        const auto entry = std::ranges::find(settings.equipPoints, slot, &EquipPoint::type);
        if (entry == settings.equipPoints.end()) {
            settings.equipPoints.push_back({slot, point});
        } else {
            // The slot was listed with an empty reference. It is filled in place because
            // TryGetPoint stops at the first entry and would not reach one appended behind it.
            entry->point = point;
        }
    }
}

SceneObject* CharacterEquipSystem::FindBoneByKeyword(std::span<SceneObject* const> bones,
                                                     std::span<const std::string_view> keywords) {
    // The order of the bones outranks that of the keywords: with bones "Chest", "Spine" and
    // keywords "spine", "chest", the result is "Chest".
    for (SceneObject* bone : bones) {
        std::string name = bone->Name();
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold in names outside ASCII.
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        const auto isInName = [&](std::string_view keyword) { return name.find(keyword) != std::string::npos; };
        if (std::ranges::any_of(keywords, isInName)) return bone;
    }
    return nullptr;
}

// Drops the references and handles without destroying the instances, unlike Unequip.
void CharacterEquipSystem::OnDestroy() { _slots = {}; }

}  // namespace AccessorySystem
