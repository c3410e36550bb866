#pragma once

#include <functional>

#include "engine/scene/template.h"

namespace AccessorySystem {

/// The last step between a wearable's loaded template and its use.
class IEquipAssetProvider {
public:
    virtual ~IEquipAssetProvider() = default;
    virtual void Load(const Template& source, const std::function<void(const Template&)>& onLoaded) = 0;
};

/// Hands the template on as it is.
class LocalEquipAssetProvider final : public IEquipAssetProvider {
public:
    void Load(const Template& source, const std::function<void(const Template&)>& onLoaded) override {
        if (onLoaded) onLoaded(source);
    }
};

}  // namespace AccessorySystem
