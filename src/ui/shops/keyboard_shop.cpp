/*
 * Lets the player try, equip and earn keyboards. Equipping saves the keyboard's id and raises a
 * signal, which the open shop answers by refreshing its cells; that is how the cell worn before
 * learns that it no longer is. The signal is connected only between enable and disable, and the
 * cells are filled from the catalogue anew on each opening.
 */
#include "ui/shops/keyboard_shop.h"

#include "data/audio/audio_system.h"
#include "data/item_events.h"
#include "data/saves/pref.h"
#include "framework/helpers/helper.h"
#include "services/adverts.h"
#include "services/backend_util.h"

using namespace KeyboardSkinShopEvents;

bool ButtonKeyboard::IsWorn() const { return Data()->id == Pref::KeyboardID(); }

void ButtonKeyboard::Equip() const {
    Pref::SetKeyboardID(Data()->id);
    RaiseKeyboardSkinStateChanged(Data()->id);
}

void ButtonKeyboard::OnClickButtonBuy() {
    if (!Data()->IsBuy())
        Adverts::Rewarded(*this, AnalyticsEventMKTEnum::popup_shop_keyboard, [this] { GrantFromAd(); });
}

void ButtonKeyboard::TryOut() const {
    AudioSystem::Instance().TryPlayKeyboardSFX(Data()->sound.Load());
    if (!Data()->IsBuy()) return;
    BackendUtil::Instance().LogEventEquip(AnalyticsEventMKTEnum::keyboard, Data()->id);
    Equip();
}

void ButtonKeyboard::GrantFromAd() const {
    Data()->AddWatchedAd();
    // AddWatchedAd may just have completed the price, so ownership is asked for only after it.
    if (Data()->IsBuy()) {
        BackendUtil::Instance().LogEventBuySkin(AnalyticsEventMKTEnum::keyboard, Data()->id);
        Equip();
    }
    Refresh();
    // Equip raises this too, but only on a purchase; an advert that leaves some still to watch
    // must be announced as well.
    RaiseKeyboardSkinStateChanged(Data()->id);
}

void ShopKeyboardGUI::OnEnable() {
    PlayPauser::OnEnable();
    KeyboardSkinStateChanged().Connect(*this, [this](int) { RefreshAllButtons(); });
    VipSectionUnlockChanged().Connect(*this, &ShopKeyboardGUI::RefreshVipLock);
    RefreshVipLock();
    // The signals are connected before this return, so OnDisable has the same two to disconnect
    // with or without a catalogue.
    if (!settings.keyboardSO) return;

    int place = 0;
    for (const KeyboardAsset& keyboard : settings.keyboardSO->Entries()) {
        ButtonKeyboard& cell = settings.cells.Spawn(place++);
        cell.Object().SetActive(true);
        cell.SetData(keyboard);
    }
}

void ShopKeyboardGUI::OnDisable() {
    PlayPauser::OnDisable();
    KeyboardSkinStateChanged().Disconnect(*this);
    VipSectionUnlockChanged().Disconnect(*this);
    settings.cells.Hide(0);
}

void ShopKeyboardGUI::RefreshAllButtons() const {
    for (const Ref<ButtonKeyboard>& cell : settings.cells.pools) cell->Refresh();
}

void ShopKeyboardGUI::RefreshVipLock() {
    PimEx::Helper::SetAcive(settings.lockVip, !IsVipKeyboardSectionUnlocked());
    RefreshAllButtons();
}
