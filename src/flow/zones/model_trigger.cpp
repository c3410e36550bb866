/*
 * Shows a skin or a pack and, when the bar is full, either puts it on the player or counts an
 * advert towards it. The first frame settles the kind and fills in _modelData or _packAsset; later
 * steps tell the kind by which of the two is set. Both kinds end alike: the player's model
 * changes, the ownership display is refreshed and granted is raised. The group at the end deals
 * ids to the zones below it, which has to happen before their first frame looks the item up.
 */
#include "flow/zones/model_trigger.h"

#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "accessory/character_accessory.h"
#include "accessory/character_equip_system.h"
#include "data/data_manager.h"
#include "data/item_events.h"
#include "player/body/model_manager.h"
#include "player/player_controller.h"
#include "services/adverts.h"
#include "services/backend_util.h"

using namespace AccessorySystem;

namespace {

constexpr float kPreviewScale = 1.5f;
constexpr Vec3 kPreviewEffectOffset{0, 1, 0};

bool IsWardrobeOn() { return BackendUtil::Instance().IsShowAccessorySystem(); }

// Without a manager the span is empty, so callers can loop over it or take its size with no test
// of their own. It only views the list and keeps no pack alive.
std::span<const std::shared_ptr<const AccessoryPackAsset>> AllPacks() {
    const AccessoryManager* manager = AccessoryManager::TryGetInstance();
    if (!manager) return {};
    return manager->AccessoryPackListAsset().packs;
}

}  // namespace

void ModelTrigger::SetID(int id) {
    // Id 0 stands for no choice. With the wardrobe off, an id other than 0 stays; with it on, the
    // new id always replaces the old one.
    if (settings.id == 0 || IsWardrobeOn()) settings.id = id;
}

void ModelTrigger::OnEnable() {
    ModelSkinShopEvents::ModelSkinStateChanged().Connect(*this, [this](int id) {
        // The id is read when the event arrives, not when the handler is connected, so an id that
        // was dealt or picked later is matched too.
        if (id == settings.id) RefreshWalkOwnershipVisual();
    });
    // The skin may have been bought while this section of the course was hidden.
    RefreshWalkOwnershipVisual();
}

void ModelTrigger::OnDisable() {
    // This override replaces the base's version, so the base's own work, such as taking the player
    // off the gauge, has to be called by name.
    ItemZone::OnDisable();
    ModelSkinShopEvents::ModelSkinStateChanged().Disconnect(*this);
}

void ModelTrigger::OnFirstFrame() {
    if (!StaysOpen()) return;
    IsWardrobeOn() ? SetUpPack() : SetUpSkin();
}

void ModelTrigger::OnFilled() {
    constexpr auto kPlacement = AnalyticsEventMKTEnum::popup_shop_walk;
    /// The bar stays full until the player leaves.
    constexpr bool kEmptiesBar = false;
    // Ownership is asked before the advert, so an item that is already owned is put on without
    // one.
    if (_modelData && _modelData->IsBuy()) {
        WearSkin();
    } else if (_modelData) {
        const auto count = [this] { CountSkinAdvert(); };
        WatchAdvert(kPlacement, count, kEmptiesBar);
    } else if (_packAsset && _packAsset->IsUnlock()) {
        UseItem();
    } else if (_packAsset) {
        const auto count = [this] { CountPackAdvert(); };
        WatchAdvert(kPlacement, count, kEmptiesBar);
    }
}

std::optional<ItemZone::Progress> ModelTrigger::ReadProgress() const {
    if (_modelData) return Progress{Counter(_modelData->CurrentAds(), _modelData->PriceAds()), _modelData->IsBuy()};
    // No value means that no item has been set up, so there is neither a count nor an owner to
    // report.
    if (!_packAsset) return std::nullopt;
    return Progress{fmt::format("{}/{}", _packAsset->CurrentAds(), _packAsset->cost), _packAsset->IsUnlock()};
}

void ModelTrigger::SetUpSkin() {
    if (const ModelSO* skins = DataManager::Instance().Model()) {
        Candidates candidates;
        for (const ModelAsset& skin : skins->Entries()) candidates.Add(skin.id, skin.IsBuy());
        const ModelAsset* fixed = skins->GetModelAssetById(settings.id);
        // A fixed skin is given up only when it is already owned and enough others are not. An id
        // that matches no skin does not cause a reroll.
        const bool reroll = fixed && fixed->IsBuy() && candidates.HasEnoughUnowned();
        if (settings.pickRandomFromUnowned || reroll) settings.id = candidates.Pick(settings.id);
        // Looked up after the pick, because the id may just have changed.
        _modelData = skins->GetModelAssetById(settings.id);
    }
    if (SceneObject* body = _modelData ? ShowPreview(_modelData->model.Load(), settings.modelParent) : nullptr) {
        if (auto* manager = body->Get<Test::ModelManager>()) manager->SetEnabled(false);
        // Multiplies the model's own scale instead of replacing it: a model at 0.8 is shown at
        // 1.2.
        body->SetLocalScale(body->LocalScale() * kPreviewScale);
        if (SceneObject* effect = ShowPreview(_modelData->vfx.Load(), settings.modelParent)) {
            effect->SetLocalPosition(kPreviewEffectOffset);
        }
        ShowPreview(_modelData->trail.Load(), settings.modelParent);
    }
    Open();
}

void ModelTrigger::CountSkinAdvert() {
    _modelData->AddWatchedAd();
    // Adverts before the last one end here. The purchase is logged by the advert that completes
    // it; later fills go straight to WearSkin and log nothing.
    if (!_modelData->IsBuy()) return;
    BackendUtil::Instance().LogEventBuySkin(AnalyticsEventMKTEnum::skin, settings.id);
    WearSkin();
}

void ModelTrigger::WearSkin() {
    Test::PlayerController::Instance().ChangeModel(settings.id);
    RefreshWalkOwnershipVisual();
    granted.Raise();
}

void ModelTrigger::SetUpPack() {
    if (settings.pickRandomFromUnowned) {
        Candidates candidates;
        for (const auto& pack : AllPacks()) candidates.Add(pack->itemId, pack->IsUnlock());
        settings.id = candidates.Pick(settings.id);
    }
    if (const AccessoryManager* manager = AccessoryManager::TryGetInstance())
        _packAsset = manager->GetAccessoryPackById(settings.id);
    // Leaves before Open, so a zone whose pack cannot be found offers nothing.
    if (!_packAsset) return Close();

    if (settings.characterAccessory && settings.modelParent) {
        // A pack without a character is shown on the one that the player uses now.
        const int character = _packAsset->characterId == kNoItem ? ASPref::Character() : _packAsset->characterId;
        // The figure is placed and dressed in the callback, once the spawn has reported back. If
        // the spawn fails, the zone still opens, only without a figure.
        settings.characterAccessory->SpawnCharacter(character, Bind([this](bool spawned) {
                                                        const CharacterEquipSystem* body =
                                                            settings.characterAccessory->CharacterEquipSystem();
                                                        if (!spawned || !body) return;
                                                        body->Object()
                                                            .SetPosition(settings.modelParent->Position())
                                                            .SetRotation(settings.modelParent->Rotation());
                                                        settings.characterAccessory->EquipListItem(_packAsset->items);
                                                    }));
    }
    Open();
}

void ModelTrigger::CountPackAdvert() {
    _packAsset->SetCurrentAds(SaturatingAdd(_packAsset->CurrentAds(), 1));
    // At a cost of 3, counts 1 and 2 return here and count 3 unlocks the pack.
    if (static_cast<float>(_packAsset->CurrentAds()) < _packAsset->cost) return;
    _packAsset->SetIsUnlock(true);
    UseItem();
}

// Called at each use and not only at the unlock, so pieces still locked in a pack that is already
// owned are opened as well. Empty entries and kNoItem are passed over.
void ModelTrigger::UnlockPackItems() const {
    const AccessoryManager* manager = AccessoryManager::TryGetInstance();
    if (manager && _packAsset->characterId != kNoItem) {
        if (const auto character = manager->GetCharacterById(_packAsset->characterId)) character->SetIsUnlock(true);
    }
    for (const auto& item : _packAsset->items) {
        if (item && item->itemId != kNoItem) item->SetIsUnlock(true);
    }
}

void ModelTrigger::UseItem() {
    UnlockPackItems();
    ASPref::SetAccessoryPack(_packAsset->itemId);
    // A pack without a character dresses the present one, instead of leaving the player with none.
    if (_packAsset->characterId != kNoItem) ASPref::SetCharacter(_packAsset->characterId);
    // Slots from Head upwards are emptied before the pack's items go in; the other way round, the
    // new items would be wiped. Slots below Head keep what they hold unless the pack brings
    // something for them.
    for (const EquipType type : kEquipTypes) {
        if (type >= EquipType::Head) ASPref::SetAccessoryEquip(type, kNoItem);
    }
    for (const auto& item : _packAsset->items) {
        if (item && item->itemId != kNoItem) ASPref::SetAccessoryEquip(item->equipType, item->itemId);
    }
    // Reads the character back from the saved choice, so it has to come after SetCharacter above.
    Test::PlayerController::Instance().ChangeModel(ASPref::Character());
    RefreshWalkOwnershipVisual();
    granted.Raise();
}

void GroupModelTrigger::OnCreate() {
    // Id 0, the skin that everybody starts with, is never dealt.
    const ModelSO* skins = DataManager::Instance().Model();
    // The skin count leaves out id 0; the pack count is taken whole.
    const int count = IsWardrobeOn() ? static_cast<int>(AllPacks().size()) : skins ? skins->Count() - 1 : 0;
    // Also keeps a count of 0 away from the remainder below.
    if (count < 2) return;
    int offset = Random().Range(1, count);
    for (ModelTrigger* zone : Object().GetAllInChildren<ModelTrigger>(Inactive::Include)) {
        // With a count of 5 and a start of 4, the zones get 5, 1, 2, 3 and 4, and a sixth zone
        // would get 5 again. A zone that keeps its own id still uses up its turn.
        zone->SetID(offset++ % count + 1);
    }
}
