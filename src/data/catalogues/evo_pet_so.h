#pragma once

#include "data/catalogues/catalogue.h"
#include "data/catalogues/resource_path.h"

/// One of the bodies that the player evolves through in the jump-evolution mode.
struct EvoPetAsset {
    int id = 0;
    ResourcePath<Sprite> avatarImage;
    ResourcePath<Template> model;
    int jumpCount = 0;  ///< The highest jump tier that it reaches; below 1 there is no limit.
    float jumpPowerMult = 0;
};

class EvoPetSO : public CatalogueById<EvoPetAsset> {
public:
    static constexpr const char* kResource = "EvoPetSO";
    using Catalogue::Catalogue;

    const EvoPetAsset* GetEvoPetAssetById(int id) const { return Find(id); }
    const EvoPetAsset* TryGetEvoPetAsset(int id) const { return Find(id); }
    /// Does nothing: the entries need no names.
    void SetName() {}
};
