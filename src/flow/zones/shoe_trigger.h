#pragma once

#include "flow/zones/item_zone.h"

struct ShoeData;

/// The zone that offers a pair of shoes. It stays shut in a scene that begins before the shop has opened that pair.
class ShoeTrigger final : public ItemZone {
public:
    struct Settings {
        int id = 0;
        ZonePanel panel;
        Ref<SceneObject> shoeParent;
    } settings;

    int ID() const { return settings.id; }
    void SetID(int id) { settings.id = id; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnFilled() override;
    const ZonePanel& Panel() const override { return settings.panel; }
    std::optional<Progress> ReadProgress() const override;
    void Wear();

    const ShoeData* _shoe = nullptr;
};
