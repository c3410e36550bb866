#pragma once

#include "engine/storage/preferences.h"
#include "flow/zones/item_zone.h"

class PetModelManager;
struct EvoPetAsset;

/// The zone that offers an evolution pet ahead of its turn, for adverts that the zone itself counts and saves.
class EvoPetTrigger final : public ItemZone {
public:
    struct Settings {
        int id = 0;
        int priceAds = 0;  ///< At 0 the pet is only on show.
        ZonePanel panel;
        Ref<SceneObject> petParent;
    } settings;

    int ID() const { return settings.id; }
    void SetID(int id) { settings.id = id; }

    static PreferenceKey WalkAdsPrefsKey(int id) { return {"EvoPetAds", id}; }
    static PreferenceKey WalkPurchasedPrefsKey(int id) { return {"IsBuy_EvoPet", id}; }
    bool IsPurchasedViaWalk() const;
    void SetPurchasedViaWalk(bool purchased);
    int CurrentWalkAds() const { return Preferences::GetInt(WalkAdsPrefsKey(settings.id)); }
    void AddWalkAdWatch();
    /// Won here, or reached or passed by evolving.
    bool IsOwnedForWalkUi() const;

    /// Gives the preview the head and the shoes that the player wears.
    void ApplyPreviewCharacterAttach();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnFilled() override;
    const ZonePanel& Panel() const override { return settings.panel; }
    std::optional<Progress> ReadProgress() const override;
    void FollowPlayer();
    void Become();

    const EvoPetAsset* _pet = nullptr;
    Ref<PetModelManager> _previewPetAttach;
};
