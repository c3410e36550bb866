#pragma once

#include "flow/zones/item_zone.h"

struct PetAsset;

/// The zone that offers a companion pet. It can be used again and again, each time for one more copy.
class PetTrigger final : public ItemZone {
public:
    struct Settings {
        int id = 0;
        ZonePanel panel;
        Ref<SceneObject> petParent;
    } settings;

    int ID() const { return settings.id; }
    void SetID(int id) { settings.id = id; }

    /// Adds the pet, equips the best pets and starts the count again. A full bag leaves the count as it is.
    void GrantRepeatableWalkPetReward();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnFilled() override;
    const ZonePanel& Panel() const override { return settings.panel; }
    std::optional<Progress> ReadProgress() const override;
    int AdvertsNeeded() const;

    const PetAsset* _petAsset = nullptr;
};
