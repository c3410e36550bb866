#pragma once

#include "data/catalogues/catalogue.h"
#include "data/catalogues/resource_path.h"
#include "data/collect_in_map_type.h"

/// What a kind of pickup looks like on the course.
struct CollectData {
    CollectInMapType collectType = CollectInMapType::Coin;
    ResourcePath<Template> model;
};

class CollectSO
    : public Catalogue<CollectData, CollectInMapType, &CollectData::collectType, RepeatedKey::StopIndexing> {
public:
    static constexpr const char* kResource = "CollectSO";
    using Catalogue::Catalogue;

    /// Null only when the catalogue file is faulty, which is reported as it loads.
    const CollectData* GetCollectData(CollectInMapType type) const { return Find(type); }
};
