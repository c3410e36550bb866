#pragma once

#include "engine/scene/component.h"

class Button;
struct StairSO;

/// The place in the world where a stair is bought. It gives way to the stair once that is owned.
class BuyStairInteraction final : public Component {
public:
    struct Settings {
        const StairSO* stairConfig = nullptr;
        Ref<SceneObject> stairModel;
        Ref<Button> btnBuy;
    } settings;

    const StairSO& StairConfig() const { return *settings.stairConfig; }
    void CheckBuyStair();
    /// Opens the purchase popup.
    void BuyStair();

private:
    void OnCreate() override;
};
