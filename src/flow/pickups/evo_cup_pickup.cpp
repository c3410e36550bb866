#include "flow/pickups/evo_cup_pickup.h"

#include "data/saves/pref.h"
#include "engine/physics/collider.h"
#include "player/player_controller.h"

void EvoCupPickup::OnTriggerEnter(Collider& other) {
    if (!other.Object().Get<Test::PlayerController>()) return;
    const int cups = std::max(1, settings.amount);
    Pref::AddEvoCupCount(cups);
    collected.Raise(cups);
    if (!settings.destroyOnPick) return;
    // Disabled too, as the frame may hold further steps before the object goes.
    SetEnabled(false);
    Object().Destroy();
}
