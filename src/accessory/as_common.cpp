/*
 * Turns wardrobe actions into analytics events, each with a single parameter. The public functions
 * compose the parameter's name and value as text, and Send looks up the event's name and passes it
 * all to BackendUtil.
 */
#include "accessory/as_common.h"

#include "services/backend_util.h"

namespace AccessorySystem {

namespace {

// Indexed by the enumerator's value, so the names must stay in the enum's order and a new
// enumerator needs its entry here.
const char* NameOf(ASAnalyticsEventEnum event) {
    constexpr const char* kNames[] = {"buy_item", "buy_shop", "buy_map", "unlock_item", "click_action", "use_item"};
    return kNames[static_cast<int>(event)];
}

const char* NameOf(ASAnalyticsParamEnum param) {
    constexpr const char* kNames[] = {"buy_shop", "buy_map", "unlock_item", "buy_cp_popup", "click_tab", "use_item"};
    return kNames[static_cast<int>(param)];
}

void Send(ASAnalyticsEventEnum event, const std::string& parameter, const std::string& value) {
    BackendUtil::Instance().LogEvent(NameOf(event), {{parameter, value}});
}

}  // namespace

void ASCommon::LogBuyItem(const ItemAsset& asset, ASAnalyticsParamEnum param, EquipType type) {
    // Buying item 12 through buy_cp_popup sends the value "buy_cp_popup_12".
    Send(ASAnalyticsEventEnum::buy_item, fmt::format("{}_{}", NameOf(param), ToString(type)),
         fmt::format("{}_{}", NameOf(param), asset.itemId));
}

void ASCommon::LogUseItem(const ItemAsset& asset, EquipType type) {
    // Unlike a purchase, the value starts with the category.
    Send(ASAnalyticsEventEnum::use_item, fmt::format("{}_{}", NameOf(ASAnalyticsParamEnum::use_item), ToString(type)),
         fmt::format("{}_{}", ToString(type), asset.itemId));
}

void ASCommon::LogClickTab(EquipType type) {
    Send(ASAnalyticsEventEnum::click_action, NameOf(ASAnalyticsParamEnum::click_tab), ToString(type));
}

}  // namespace AccessorySystem
