#pragma once

#include <memory>

#include "flow/zones/item_zone.h"

class CharacterAccessory;
struct ModelAsset;
namespace AccessorySystem {
struct AccessoryPackAsset;
}

/// The zone that offers a skin or, while the wardrobe is on, one of its packs.
class ModelTrigger final : public ItemZone {
public:
    struct Settings {
        int id = 0;  ///< A zone whose skin is already owned offers another, while enough are left.
        bool pickRandomFromUnowned = false;
        ZonePanel panel;
        Ref<SceneObject> modelParent;
        Ref<CharacterAccessory> characterAccessory;  ///< Holds the preview of a pack.
    } settings;

    int ID() const { return settings.id; }
    /// A skin that the scene chose is kept.
    void SetID(int id);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnFilled() override;
    const ZonePanel& Panel() const override { return settings.panel; }
    std::optional<Progress> ReadProgress() const override;

    void SetUpSkin();
    void CountSkinAdvert();
    void WearSkin();

    void SetUpPack();
    void CountPackAdvert();
    void UnlockPackItems() const;
    void UseItem();

    const ModelAsset* _modelData = nullptr;
    std::shared_ptr<const AccessorySystem::AccessoryPackAsset> _packAsset;
};

/// Deals consecutive ids, from a random start, to the skin zones below it, so that no two offer the same.
class GroupModelTrigger final : public Component {
private:
    void OnCreate() override;
};
