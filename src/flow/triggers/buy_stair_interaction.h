#pragma once

#include "engine/scene/component.h"

class Button;
class StairSO;

/// The place in the world where a stair is bought. It gives way to the stair once that is owned.
class BuyStairInteraction final : public Component {
public:
    struct Settings {
        std::shared_ptr<StairSO> stairConfig;
        Ref<SceneObject> stairModel;
        Ref<Button> btnBuy;
    } settings;

    StairSO& StairConfig() const { return *settings.stairConfig; }
    void CheckBuyStair();
    /// Opens the purchase popup.
    void BuyStair();

private:
    void OnCreate() override;
};
