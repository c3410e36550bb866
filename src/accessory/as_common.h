#pragma once

#include <filesystem>
#include <optional>

#include "accessory/item_assets.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace AccessorySystem {

/// The wardrobe's analytics events, and the prefixes of their parameters.
enum class ASAnalyticsEventEnum { buy_item, buy_shop, buy_map, unlock_item, click_action, use_item };
enum class ASAnalyticsParamEnum { buy_shop, buy_map, unlock_item, buy_cp_popup, click_tab, use_item };

namespace ASCommon {

void LogBuyItem(const ItemAsset& asset, ASAnalyticsParamEnum param, EquipType type);
void LogUseItem(const ItemAsset& asset, EquipType type);
void LogClickTab(EquipType type);

/// One of the three documents from a local file; nothing when it is missing or unreadable.
template <class List>
std::optional<List> LoadFromJson(const std::filesystem::path& jsonPath) {
    const Result<std::string> text = Files::Read(jsonPath);
    const Result<Json> document = text ? Json::Parse(*text) : Failure{text.Error()};
    return document ? List::FromJson(*document) : std::nullopt;
}

}  // namespace ASCommon

}  // namespace AccessorySystem
