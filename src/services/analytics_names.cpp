/*
 * Turns the analytics enums into the names that are sent with events and parameters. Each enum has
 * a table indexed by the enumerator's number, so a table and its enum must keep the same order.
 * The compile-time checks compare only the lengths. Both lookups are plain array reads, without a
 * search or a range check.
 */
#include "services/analytics_names.h"

#include <iterator>

namespace {

// The position in this table is what ties a name to its enumerator: entry 0 is "ad_impression" and
// entry 11 is "level_passed". Insert or remove a name at the same place as in the enum. The texts
// are reported exactly as spelled here, so a changed spelling would split an event's data between
// two names.
constexpr const char* kEventNames[] = {"ad_impression",
                                       "show_interstitial_ads",
                                       "show_interstitial_ads_suscces",
                                       "show_interstitial_ads_click",
                                       "show_rewarded_ads",
                                       "show_rewarded_ads_sucess",
                                       "show_rewarded_ads_click",
                                       "show_aoa_ads",
                                       "show_aoa_ads_sucess",
                                       "show_aoa_ads_click",
                                       "level_start",
                                       "level_passed",
                                       "level_failed",
                                       "level_restart",
                                       "level_teleport",
                                       "popup_shop_walk",
                                       "popup_shop_walk_baby",
                                       "popup_checkpoint",
                                       "btn_booster_jetpack",
                                       "popup_jetpack_get",
                                       "popup_jetpack_get_no_thank",
                                       "btn_booster_jumpHigh",
                                       "btn_autojump_fast",
                                       "btn_booster_evo_jump_power_x2",
                                       "btn_booster_shield",
                                       "popup_revive_get",
                                       "popup_backCp_get",
                                       "popup_backCp_no_thank",
                                       "popup_backCp_Die",
                                       "popup_revive_no_thank",
                                       "popup_shop_click",
                                       "popup_shop_click_baby",
                                       "add_heart",
                                       "full_heart",
                                       "popup_shop_checkpoint",
                                       "popup_shop_click_unlock",
                                       "popup_shop_walk_unlock",
                                       "skin",
                                       "skin_baby",
                                       "keyboard",
                                       "level_1",
                                       "level_start_guess",
                                       "popup_revive_guess_get",
                                       "btn_booster_jetpack_walk",
                                       "remote_load_result",
                                       "popup_evolve_pet_cup",
                                       "popup_evolve_pet_success",
                                       "popup_evolve_pet_skip",
                                       "popup_shop_shoe_ad",
                                       "popup_evopet_walk_ad",
                                       "gacha_pet_buy_coin",
                                       "btn_buy_egg",
                                       "btn_buy_slot_pet",
                                       "btn_map_reward_unlock",
                                       "popup_bonus_time_claim_close",
                                       "popup_shop_stair",
                                       "popup_shop_stair_buy_coin",
                                       "popup_shop_stair_buy_diamond",
                                       "popup_shop_wing",
                                       "popup_shop_wing_walk",
                                       "popup_get_cup",
                                       "popup_gold_brick",
                                       "popup_shop_keyboard"};
// Stops the build when the last enumerator's number plus one differs from the count of names. Two
// swapped names pass unnoticed. An enumerator added after the last one is not noticed either,
// until this line names it instead.
static_assert(std::ssize(kEventNames) == static_cast<int>(AnalyticsEventMKTEnum::popup_shop_keyboard) + 1);

// Follows the same rule of position, read row by row: entry 4 is "currency" and entry 5 is
// "value".
constexpr const char* kParameterNames[] = {"ad_unit_id",  "ad_platform", "ad_source",    "ad_unit_name", "currency",
                                           "value",       "placement",   "country_code", "ad_format",    "level",
                                           "time_played", "tele",        "placement_lv", "use",          "buy",
                                           "unlock",      "equip"};
// Must name the last parameter, as the check above names the last event.
static_assert(std::ssize(kParameterNames) == static_cast<int>(AnalyticsParamMKTEnum::equip) + 1);

}  // namespace

// The value must be a declared enumerator, since any other number would read outside the table.
// The returned pointer refers to a string literal, so it stays valid for the whole run and must
// not be freed.
const char* ToString(AnalyticsEventMKTEnum name) { return kEventNames[static_cast<int>(name)]; }

// The same lookup and precondition for parameters; the result serves as a key in the JSON objects
// of the events.
const char* ToString(AnalyticsParamMKTEnum name) { return kParameterNames[static_cast<int>(name)]; }
