#pragma once

#include "engine/core/signal.h"
#include "framework/pools/pooler_object.h"
#include "services/analytics_names.h"
#include "ui/shops/item_cell.h"
#include "ui/shops/play_pauser.h"

/// A shop of things to wear: a cell for each entry, a preview of the selected one, and a footer that follows its state.
template <class Cell, class Book>
class OutfitShop : public PlayPauser {
public:
    struct Settings {
        const Book* catalogue = Resources::Find<Book>(Book::kResource);
        PoolerObject<Cell> cells;
        Ref<Cell> preview;
        // The footer shows one of these three.
        Ref<SceneObject> buttonGetIt;
        Ref<SceneObject> buttonSelect;
        Ref<SceneObject> buttonSelected;
        Ref<Label> txtPriceAds;
    } settings;

    /// Watches an advert for the selected item, and wears it once it is owned.
    void ButtonGetIt();
    /// Wears the selected item.
    void ButonSelect();

private:
    virtual AnalyticsEventMKTEnum AdvertPlacement() const = 0;
    virtual void Wear(int id) const = 0;
    virtual Signal<int>& StateChanged() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Select(Cell& cell);
    void Refresh() const;

    Ref<Cell> _current;
};

extern template class OutfitShop<ButtonChar, ModelSO>;
extern template class OutfitShop<ButtonWing, WingSO>;

/// The skin shop.
class ShopNewGUI final : public OutfitShop<ButtonChar, ModelSO> {
private:
    AnalyticsEventMKTEnum AdvertPlacement() const override { return AnalyticsEventMKTEnum::popup_shop_click; }
    void Wear(int id) const override;
    Signal<int>& StateChanged() const override;
};

class ShopWingGUI final : public OutfitShop<ButtonWing, WingSO> {
private:
    AnalyticsEventMKTEnum AdvertPlacement() const override { return AnalyticsEventMKTEnum::popup_shop_wing; }
    void Wear(int id) const override;
    Signal<int>& StateChanged() const override;
};
