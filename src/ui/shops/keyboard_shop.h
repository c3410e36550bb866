#pragma once

#include "data/catalogues/keyboard_so.h"
#include "framework/pools/pooler_object.h"
#include "ui/shops/item_cell.h"
#include "ui/shops/play_pauser.h"

/// A keyboard in its shop. A tap plays its sound and, if it is owned, equips it; it has its own advert button.
class ButtonKeyboard final : public CellOf<KeyboardAsset> {
public:
    ButtonKeyboard() {
        onClick = [this] { TryOut(); };
    }

    bool RequiresVipUnlock() const { return Data()->id < 0; }
    bool CanEquip() const { return true; }
    bool IsWorn() const override;

    void Equip() const;
    void OnClickButtonBuy();

private:
    Sprite Icon() const override { return Data()->avatarImage.Load(); }
    std::string_view Name() const override { return Data()->name; }
    void TryOut() const;
    void GrantFromAd() const;
};

class ShopKeyboardGUI final : public PlayPauser {
public:
    struct Settings {
        const KeyboardSO* keyboardSO = Resources::Find<KeyboardSO>(KeyboardSO::kResource);
        PoolerObject<ButtonKeyboard> cells;
        Ref<SceneObject> lockVip;  ///< Covers the VIP section until that is unlocked.
    } settings;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshAllButtons() const;
    void RefreshVipLock();
};
