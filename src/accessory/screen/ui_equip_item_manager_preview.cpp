// Trying things on. Nothing here is saved.

#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "accessory/screen/ui_equip_item_manager.h"

namespace AccessorySystem {

namespace {

// Only the delay before a missing character is reported; nothing is cancelled when it runs out.
constexpr float kSpawnSeconds = 5;

}  // namespace

// Finds the model on first need and keeps it; while none is found, each call looks again. The
// result is null for a missing or inactive model, so callers have to check it.
UICharacterModel* UIEquipItemManager::Preview() {
    if (!settings.uiCharacterModel) settings.uiCharacterModel = Scenes::FindFirst<UICharacterModel>();
    UICharacterModel* preview = settings.uiCharacterModel.Get();
    return preview && preview->IsActiveAndEnabled() ? preview : nullptr;
}

// The dressing may run later than this call, once the character has come, so what it needs from
// the selection is captured by value. Without a usable preview it is dropped.
void UIEquipItemManager::DressPreview(UICharacterModel::Dressing dressing) {
    if (UICharacterModel* preview = Preview()) preview->Dress(Bind(std::move(dressing)));
}

void UIEquipItemManager::PreviewItemOnModel() {
    // The preview methods called below rely on this check; PreviewCharacter uses the model without
    // testing it again.
    if (!Selected() || !Preview()) return;
    // UseItem reads this to decide whether the selection still has to be shown before it is saved.
    _selectionIsPreviewed = true;
    if (_currentSlot == EquipType::CharacterSkin) {
        PreviewCharacter();
    } else if (_currentSlot == EquipType::AccessoryPack) {
        PreviewAccessoryPack(SelectedAs<AccessoryPackAsset>());
    } else {
        PreviewEquipItem();
    }
}

void UIEquipItemManager::PreviewCharacter() { Preview()->ChangeSkill(SelectedAs<CharacterDataAsset>(), true); }

void UIEquipItemManager::PreviewEquipItem() {
    const auto item = SelectedAs<EquipItemAsset>();
    // The new item may fill fewer slots than the one tried on before it, so all slots of the tab
    // are emptied first.
    UnequipTabSlots();
    DressPreview([item](CharacterEquipSystem& outfit) { outfit.Equip(item); });
    _triedOn[_currentSlot] = item->itemId;
}

// Needs a selection, since it reads the selected record unchecked. It only strips the preview; the
// saved choice changes in PerformUnEquip.
void UIEquipItemManager::HandleUnEquipItemSelection() {
    UnequipTabSlots();
    OfferUseOf(*Selected());
}

void UIEquipItemManager::PreviewAccessoryPack(const Pack& pack) {
    UICharacterModel* preview = Preview();
    const AccessoryManager* catalogue = AccessoryManager::Instance();
    if (!pack || !preview || !catalogue) return;

    // A pack without a character is shown on the saved one. With 2 saved and 5 on the preview,
    // such a pack gives 2, which differs from 5, so the character is changed before the items go
    // on.
    const int characterId = pack->characterId == kNoItem ? ASPref::Character() : pack->characterId;
    if (characterId == ASPref::Character() && characterId == preview->GetCurrentCharacterId()) {
        UnequipAllSlots();
        EquipPackItems(*pack);
    } else if (const auto character = catalogue->GetCharacterById(characterId)) {
        preview->ChangeSkill(character, false);
        EquipPackItemsAfterCharacterSpawn(*pack);
    }
}

// Does not empty any slot itself: the caller has either stripped the preview or changed its
// character. The categories noted here let UseItem tell when a single item breaks up the pack.
void UIEquipItemManager::EquipPackItems(const AccessoryPackAsset& pack) {
    _triedOn.clear();
    _previewedPackSlots.clear();
    for (const auto& item : pack.items) {
        if (item->itemId == kNoItem) continue;
        DressPreview([item](CharacterEquipSystem& outfit) { outfit.Equip(item); });
        _previewedPackSlots.insert(item->equipType);
    }
}

void UIEquipItemManager::EquipPackItemsAfterCharacterSpawn(const AccessoryPackAsset& pack) {
    EquipPackItems(pack);
    // A character that comes later still gets the items; the wait is only reported.
    _spawnDeadline.Stop();
    // The id is taken now, so the report stays quiet if another character has been chosen by then,
    // the preview is gone or the equip system has arrived.
    _spawnDeadline = CallLater(kSpawnSeconds, [this, id = Preview()->GetCurrentCharacterId()] {
        const UICharacterModel* preview = Preview();
        if (!preview || preview->GetCurrentCharacterId() != id || preview->GetEquipSystem()) return;
        Log::Error("[UIEquipItemManager] Failed to spawn character or get equip system after {} seconds",
                   kSpawnSeconds);
    });
}

void UIEquipItemManager::RestoreSavedLook() {
    UICharacterModel* preview = Preview();
    const AccessoryManager* catalogue = AccessoryManager::Instance();
    if (!preview || !catalogue) return;

    const int savedPack = ASPref::AccessoryPack();
    // Runs only if the pack last selected is not the saved one. With pack 7 selected and 3 saved,
    // pack 3 is shown again, which also brings back its character, and then the outfit is stripped
    // and dressed anew.
    if (_currentIndexPack != kNoItem && _currentIndexPack != savedPack) {
        _currentIndexPack = savedPack;
        _previewedPackSlots.clear();
        if (savedPack != kNoItem) PreviewAccessoryPack(catalogue->GetAccessoryPackById(savedPack));
        // The saved outfit may have moved on from the saved pack.
        DressPreview(&CharacterEquipSystem::UnEquipAllItems);
        EquipItemOnModel();
    }
    // Checked last, because showing the saved pack may already have brought the saved character
    // back.
    if (preview->GetCurrentCharacterId() != ASPref::Character()) {
        preview->ChangeSkill(catalogue->GetCharacterById(ASPref::Character()), true);
    }
}

// Also forgets which categories a pack had dressed, so EquipPackItems has to come after it, not
// before.
void UIEquipItemManager::UnequipAllSlots() {
    DressPreview([](CharacterEquipSystem& outfit) {
        for (const EquipSlot slot : kEquipSlots) outfit.Unequip(slot);
    });
    _previewedPackSlots.clear();
    UpdateItemsUsingState();
    Log::Info("[UIEquipItemManager] Unequipped all slots.");
}

void UIEquipItemManager::UnequipTabSlots() {
    // The tab is copied because another one may be open by the time the dressing runs.
    DressPreview([tab = _currentSlot](CharacterEquipSystem& outfit) {
        for (const EquipSlot slot : GetEquipSlotsFromEquipType(tab)) outfit.Unequip(slot);
    });
}

void UIEquipItemManager::EquipItemOnModel() { DressPreview(&CharacterEquipSystem::InitEquipItem); }

void UIEquipItemManager::CheckEquip() {
    // Hidden first, because the dressing may run later, or not at all without a preview. The
    // button then appears if at least one slot is filled.
    settings.objBtnUnequip->SetActive(false);
    DressPreview([this](CharacterEquipSystem& outfit) {
        const auto isWorn = [&](EquipSlot slot) { return outfit.GetEquippedItem(slot); };
        settings.objBtnUnequip->SetActive(std::ranges::any_of(kEquipSlots, isWorn));
    });
}

}  // namespace AccessorySystem
