/*
 * Implements one shop for characters and wings, with the cell and catalogue types as template
 * parameters and the wearing, the signal and the advert placement left to the subclasses. Opening
 * it fills the cells and selects one; Select stores the choice and hands it to the preview, and
 * Refresh derives highlight and footer from it. Purchases come back through the state signal,
 * which is connected only while the shop is open.
 */
#include "ui/shops/outfit_shops.h"

#include "data/item_events.h"
#include "engine/canvas/label.h"
#include "framework/helpers/helper.h"
#include "player/player_controller.h"
#include "services/adverts.h"

using PimEx::Helper::SetAcive;

template <class Cell, class Book>
void OutfitShop<Cell, Book>::ButtonGetIt() {
    if (!_current) return;
    // The item is captured now, so the reward counts for it even if another cell is selected when
    // it arrives.
    Adverts::Rewarded(*this, AdvertPlacement(), [this, item = _current->Data()] {
        item->AddWatchedAd();
        if (item->IsBuy()) Wear(item->id);
        // Raised last, so that the Refresh it sets off already sees the new count, ownership and
        // worn item.
        StateChanged().Raise(item->id);
    });
}

template <class Cell, class Book>
void OutfitShop<Cell, Book>::ButonSelect() {
    if (!_current || !_current->Data()->IsBuy()) return;
    Wear(_current->Data()->id);
    Refresh();
}

template <class Cell, class Book>
void OutfitShop<Cell, Book>::OnEnable() {
    PlayPauser::OnEnable();
    // Also for what a pack grants while the shop is open beneath it.
    StateChanged().Connect(*this, [this](int) { Refresh(); });
    if (!settings.catalogue) return;

    int place = 0;
    for (const auto& entry : settings.catalogue->Entries()) {
        Cell& cell = settings.cells.Spawn(place++);
        cell.Object().SetActive(true);
        cell.SetData(entry);
        cell.onClick = [this, &cell] { Select(cell); };
        // With nothing worn, the first item keeps the preview from being empty.
        if (cell.IsWorn() || !_current) _current = cell;
    }
    if (_current) Select(*_current);
}

template <class Cell, class Book>
void OutfitShop<Cell, Book>::OnDisable() {
    PlayPauser::OnDisable();
    StateChanged().Disconnect(*this);
    settings.cells.Hide(0);
}

template <class Cell, class Book>
void OutfitShop<Cell, Book>::Select(Cell& cell) {
    // Stored first, because Refresh compares the cells with it and reads the footer's item from
    // it.
    _current = cell;
    if (settings.preview) settings.preview->SetData(*cell.Data());
    Refresh();
}

template <class Cell, class Book>
void OutfitShop<Cell, Book>::Refresh() const {
    if (!_current) return;
    for (const Ref<Cell>& cell : settings.cells.pools) {
        cell->Refresh();
        cell->SetSelected(cell == _current);
    }
    if (settings.preview) settings.preview->Refresh();

    const auto& item = *_current->Data();
    SetAcive(settings.buttonGetIt, !item.IsBuy());
    // The three conditions exclude one another: an owned item that is not worn shows this button
    // alone.
    SetAcive(settings.buttonSelect, item.IsBuy() && !_current->IsWorn());
    SetAcive(settings.buttonSelected, item.IsBuy() && _current->IsWorn());
    if (!settings.txtPriceAds) return;
    settings.txtPriceAds->Object().SetActive(!item.IsBuy());
    settings.txtPriceAds->SetText(fmt::format("{}/{}", item.CurrentAds(), item.PriceAds()));
}

// The member bodies are in this file and the header declares these two extern, so another cell and
// catalogue pair needs a line in both.
template class OutfitShop<ButtonChar, ModelSO>;
template class OutfitShop<ButtonWing, WingSO>;

void ShopNewGUI::Wear(int id) const { Test::PlayerController::Instance().ChangeModel(id); }
Signal<int>& ShopNewGUI::StateChanged() const { return ModelSkinShopEvents::ModelSkinStateChanged(); }

void ShopWingGUI::Wear(int id) const { Test::PlayerController::Instance().ChangeWing(id); }
Signal<int>& ShopWingGUI::StateChanged() const { return WingSkinShopEvents::WingSkinStateChanged(); }
