/*
 * Pairs each key sound with its picture and its advert price, and looks it up by id through the
 * inherited catalogue index.
 */
#pragma once

#include "data/catalogues/buyable.h"

/// A sound for the giant keys that the player walks on.
struct KeyboardAsset : Buyable<KeyboardAsset> {
    static constexpr std::string_view kAdsKey = "CurrentAdsKeyboard";
    static constexpr std::string_view kOwnedKey = "IsBuyKeyboard";

    int id = 0;
    std::string name;
    ResourcePath<Sprite> avatarImage;
    ResourcePath<AudioClip> sound;
    int priceAds = 1;
    bool isBuy = false;
};

class KeyboardSO : public CatalogueById<KeyboardAsset> {
public:
    static constexpr const char* kResource = "KeyboardSO";
    using Catalogue::Catalogue;

    // Null when no entry has that id, so check the result before using it.
    const KeyboardAsset* GetKeyboardAssetById(int id) const { return Find(id); }
};
