#pragma once

#include <optional>

#include "data/collect_in_map_type.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "flow/triggers/player_trigger.h"

class WorldText;

/// A coin or diamond that pays when touched and comes back after a while, or a cup that something else hands out
/// through CollectCup. It sits beside a trigger collider.
class CollectInMap final : public Component, public IPlayerTriggerStay {
public:
    struct Settings {
        CollectInMapType collectInMapType = CollectInMapType::Coin;
        int amount = 1;
        float duration = 0;          ///< The cooldown, in game seconds. Without one it pays on every step of a contact.
        Ref<SceneObject> txtParent;  ///< Holds the two texts; coins hide it.
        Ref<WorldText> textAmount;
        Ref<WorldText> textDuration;
        Ref<SceneObject> collectPoint;  ///< Receives the catalogue's model.

        // A coin is worth more the higher it stands.
        float coinHeightYReference = 0;
        float coinHeightMultBase = 1;
        float coinHeightMultPerUnitY = 0.02f;
        float coinHeightMultMin = 0.01f;
        bool debugLogCoinPosYOnStart = true;
    } settings;

    Signal<> collected;

    void OnPlayerStay(Test::PlayerController& player) override;
    /// Ends the climb: sends the player back to the respawn checkpoint and offers the cups in their popup.
    void CollectCup();
    float GetCoinHeightMultiplier() const;

private:
    void OnFirstFrame() override;
    bool IsCoin() const { return settings.collectInMapType == CollectInMapType::Coin; }
    float HeightAboveReference() const;
    float Worth() const { return static_cast<float>(settings.amount) * GetCoinHeightMultiplier(); }
    void PlaceModel() const;
    void OnEnable() override;
    Routine Cooldown();
    void ShowCooldown(bool show) const;

    std::optional<float> _readyAt;  ///< In game time, while the cooldown runs.
    RoutineHandle _cooldownRoutine;
};

/// Pays coins for a touch, with what the equipped pets add, and shows them flying to the counter.
void PayCoinPickup(float baseAmount);
