/*
 * Fills an event record and passes it to TriggerEvent. The two events with overloaded Triggers
 * write into the one shared record of their type, while the single-field events build a fresh
 * temporary for each call.
 */
#include "accessory/accessory_events.h"

#include "framework/events/tov_event_manager.h"

using namespace AccessorySystem;
using TovEventManager::SharedRecord;
using TovEventManager::TriggerEvent;

void EventEquipItem::Trigger(std::shared_ptr<const EquipItemAsset> itemAsset, bool isEquipped) {
    // Assigns all three fields, so an isUnEquipAlls left true by the other overload is false again
    // before the event goes out.
    TriggerEvent(SharedRecord<EventEquipItem>() = {std::move(itemAsset), isEquipped, false});
}

void EventEquipItem::Trigger(bool isUnEquipAlls) {
    auto& event = SharedRecord<EventEquipItem>();
    // itemAsset and isEquipped still hold what the previous call stored.
    event.isUnEquipAlls = isUnEquipAlls;
    TriggerEvent(event);
}

void EventUnEquipSlot::Trigger(EquipSlot equipSlot) { TriggerEvent(EventUnEquipSlot{equipSlot}); }

void EventUpdateCurrency::Trigger(float newCurrency) { TriggerEvent(EventUpdateCurrency{newCurrency}); }

void EventChangeSkin::Trigger(std::shared_ptr<const CharacterDataAsset> asset, bool isInitItem) {
    auto& event = SharedRecord<EventChangeSkin>();
    // After Trigger(7, false, true), this overload still sends itemID 7 and isRefreshItem true
    // beside the new asset.
    event.asset = std::move(asset);
    event.isEquipFromPrefs = isInitItem;
    TriggerEvent(event);
}

void EventChangeSkin::Trigger(int itemID, bool isInitItem, bool isRefreshItem) {
    auto& event = SharedRecord<EventChangeSkin>();
    event.itemID = itemID;
    event.isEquipFromPrefs = isInitItem;
    event.isRefreshItem = isRefreshItem;
    TriggerEvent(event);
}

void EventCamUIMoveFollowTab::Trigger(EquipType equipType) { TriggerEvent(EventCamUIMoveFollowTab{equipType}); }
