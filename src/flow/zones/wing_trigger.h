#pragma once

#include "flow/zones/item_zone.h"

struct WingAsset;

/// The zone that offers a pair of wings.
class WingTrigger final : public ItemZone {
public:
    struct Settings {
        int id = 0;
        bool pickRandomFromUnowned = false;
        ZonePanel panel;
        Ref<SceneObject> wingParent;
    } settings;

    int ID() const { return settings.id; }
    /// A wing that the scene chose is kept.
    void SetID(int id) {
        if (settings.id == 0) settings.id = id;
    }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnFilled() override;
    const ZonePanel& Panel() const override { return settings.panel; }
    std::optional<Progress> ReadProgress() const override;
    void Wear();

    const WingAsset* _wingData = nullptr;
};
