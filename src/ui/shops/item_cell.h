#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/catalogues/equid_so.h"
#include "data/catalogues/model_so.h"
#include "data/catalogues/wing_so.h"
#include "engine/canvas/image.h"

class Label;

/// Shows an item that is unlocked by adverts, in a shop's list or as its preview.
class ItemCell : public Component {
public:
    /// Every piece is optional.
    struct Settings {
        std::vector<Image::Settings> bg;  ///< By price in adverts; the last serves all higher prices.
        Ref<Image> bgImage;
        Ref<Image> picture;
        Ref<Label> name;
        Ref<SceneObject> lock;  ///< Shown while the item is not owned.
        Ref<Label> progress;    ///< Its adverts watched and needed.
        Ref<SceneObject> wornMark;
        Ref<SceneObject> selectedMark;
    } settings;

    /// Set by the shop.
    std::function<void()> onClick;
    void OnClickButton() const;
    void SetSelected(bool selected) const;

protected:
    void ShowItem(const Sprite& picture, std::string_view name, int priceAds) const;
    void ShowState(bool owned, bool worn, int currentAds, int priceAds) const;
};

/// The cell of one kind of catalogue entry.
template <class Item>
class CellOf : public ItemCell {
public:
    using Entry = Item;

    /// Gives a grander picture than the catalogue's, for a preview.
    std::function<Sprite(const Entry&)> portray;

    const Entry* Data() const { return _data; }
    void SetData(const Entry& entry) {
        _data = &entry;
        ShowItem(portray ? portray(entry) : Icon(), Name(), entry.PriceAds());
        Refresh();
    }
    void Refresh() const {
        if (_data) ShowState(_data->IsBuy(), IsWorn(), _data->CurrentAds(), _data->PriceAds());
    }
    virtual bool IsWorn() const { return false; }

private:
    virtual Sprite Icon() const = 0;
    virtual std::string_view Name() const { return {}; }

    const Entry* _data = nullptr;
};

class ButtonChar final : public CellOf<ModelAsset> {
public:
    const ModelAsset* ModelData() const { return Data(); }
    void Refesh() const { Refresh(); }
    bool IsWorn() const override;

private:
    Sprite Icon() const override { return Data()->avatarImage.Load(); }
    std::string_view Name() const override { return Data()->name; }
};

class ButtonWing final : public CellOf<WingAsset> {
public:
    bool IsWorn() const override;

private:
    Sprite Icon() const override { return Data()->icon.Load(); }
    std::string_view Name() const override { return Data()->name; }
};

class ButtonEquip final : public CellOf<EquidData> {
public:
    void Refesh() const { Refresh(); }

private:
    Sprite Icon() const override { return Data()->avatarImage.Load(); }
};
