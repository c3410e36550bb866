#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"
#include "flow/zones/fill_gauge.h"

class Button;
class Label;

/// What a zone shows in the world. Every piece is optional.
struct ZonePanel {
    Ref<SceneObject> mainUI;  ///< The price, shown while the item is not owned.
    Ref<SceneObject> owned;
    Ref<Button> buyButton;  ///< Holding it fills the bar from outside the zone.
    Ref<Image> fill;
    Ref<Label> txtAds;  ///< The adverts watched, out of those needed.
    float timeFill = 0.5f;
};

/// The base of every zone in which the player stands, or whose button is held, until a bar is full. It sits beside a
/// trigger collider.
class WalkInZone : public Component {
public:
    virtual void NotifyBuyHoldDown() { gauge.Press(); }
    void NotifyBuyHoldCanceled() { gauge.Release(); }
    bool IsFillInProgress() const { return gauge.IsFilling(); }

protected:
    /// Ties the gauge to its bar and its button; both are optional.
    void Connect(const Ref<Image>& fill, float seconds, const Ref<Button>& holdButton = {});
    /// False, and the zone's object is switched off, when the remote configuration has turned such zones off.
    bool StaysOpen();
    static bool IsPlayer(const Collider& collider);

    virtual void OnFilled() = 0;
    virtual void OnPlayerInside() { gauge.Enter(); }
    virtual void OnPlayerLeft() { gauge.Leave(); }

    void OnFrame() override;
    void OnDisable() override { gauge.Leave(); }

    FillGauge gauge;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// On a zone's button: passes the press, and its end, on to the zone.
class BuyHoldRelay final : public Component, public PressHandler, public HoverHandler {
public:
    void Init(WalkInZone& owner) { _owner = owner; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { EndHold(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { EndHold(); }
    void EndHold();

    Ref<WalkInZone> _owner;
};
