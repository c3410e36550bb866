/*
 * Feeds one gauge from two sources, the player inside the trigger and a press on the button, and
 * calls OnFilled when a tick reports it full. A derived zone with its own OnFrame has to call this
 * one, or its gauge stands still.
 */
#include "flow/zones/walk_in_zone.h"

#include "engine/canvas/button.h"
#include "engine/physics/collider.h"
#include "player/player_controller.h"
#include "services/backend_util.h"

void WalkInZone::Connect(const Ref<Image>& fill, float seconds, const Ref<Button>& holdButton) {
    gauge.SetUp(fill, seconds);
    // Connecting again reuses the button's relay and only changes its owner.
    if (holdButton) holdButton->Object().GetOrAdd<BuyHoldRelay>().Init(*this);
}

bool WalkInZone::StaysOpen() {
    const bool open = BackendUtil::Instance().IsShowPopupWalk();
    if (!open) Object().SetActive(false);
    return open;
}

bool WalkInZone::IsPlayer(const Collider& collider) {
    return collider.Object().Get<Test::PlayerController>() != nullptr;
}

void WalkInZone::OnFrame() {
    if (gauge.Tick()) OnFilled();
}

void WalkInZone::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) OnPlayerInside();
}

void WalkInZone::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) OnPlayerLeft();
}

void BuyHoldRelay::OnPointerDown(const PointerEvent& /*event*/) {
    if (_owner) _owner->NotifyBuyHoldDown();
}

void BuyHoldRelay::EndHold() {
    if (_owner) _owner->NotifyBuyHoldCanceled();
}
