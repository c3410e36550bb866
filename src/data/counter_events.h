/*
 * Gives each counter a record type of its own and a static Trigger that fills the record and
 * passes it to the event manager. A record carries the new value, not the difference: going from
 * 10 coins to 15 sends 15. Nothing is stored here, so whoever owns a counter must call Trigger
 * after changing it.
 */
#pragma once

#include "framework/events/tov_event_manager.h"

// The records by which counters announce their new value on the event bus.

struct EventGameCoinChanged {
    // Coins are fractional, like ShoeData::coinPrice, while diamonds and cups are whole numbers.
    float amount = 0;
    static void Trigger(float value) { TovEventManager::TriggerEvent(EventGameCoinChanged{value}); }
};

struct EventGameDiamondChanged {
    int amount = 0;
    static void Trigger(int value) { TovEventManager::TriggerEvent(EventGameDiamondChanged{value}); }
};

struct EventEvoCupChanged {
    int amount = 0;
    static void Trigger(int value) { TovEventManager::TriggerEvent(EventEvoCupChanged{value}); }
};

struct EventBoosterJetpackFreeUsesChanged {
    int freeUses = 0;
    static void Trigger(int value) { TovEventManager::TriggerEvent(EventBoosterJetpackFreeUsesChanged{value}); }
};

struct EventBoosterShieldFreeUsesChanged {
    int freeUses = 0;
    static void Trigger(int value) { TovEventManager::TriggerEvent(EventBoosterShieldFreeUsesChanged{value}); }
};

// Has the same shape as the two booster records above; the type alone tells which booster changed.
struct EventBoosterEvoJumpPowerDoubleFreeUsesChanged {
    int freeUses = 0;
    static void Trigger(int value) {
        TovEventManager::TriggerEvent(EventBoosterEvoJumpPowerDoubleFreeUsesChanged{value});
    }
};

struct EventJumpCountChanged {
    int jumpCount = 0;
    static void Trigger(int value) { TovEventManager::TriggerEvent(EventJumpCountChanged{value}); }
};

struct EventJumpPowerCurrentChanged {
    float jumpPower = 0;
    static void Trigger(float value) { TovEventManager::TriggerEvent(EventJumpPowerCurrentChanged{value}); }
};

struct EventAirJumpsRemainingChanged {
    int remaining = 0;
    static void Trigger(int value) { TovEventManager::TriggerEvent(EventAirJumpsRemainingChanged{value}); }
};
