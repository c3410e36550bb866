/*
 * Keeps flags as integers and dates as a small JSON text with a single number, which packs the
 * kind of time above the ticks. Reading undoes the same packing, so both directions must change
 * together or dates already saved will be misread.
 */
#include "framework/helpers/player_prefs_extension.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/storage/preferences.h"

namespace PimEx::PlayerPrefsExtension {
namespace {

// The kind rides in the top two bits of the saved number.
constexpr int kTickBits = 62;
constexpr std::uint64_t kTickMask = (std::uint64_t{1} << kTickBits) - 1;

}  // namespace

bool GetBool(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback ? 1 : 0) == 1; }
void SetBool(std::string_view key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }

JsonDateTime GetDateTime(std::string_view key, JsonDateTime fallback) {
    const Result<Json> saved = Json::Parse(Preferences::GetString(key));
    // Text that does not parse, or has no integer under "value", yields the fallback.
    if (!saved || !(*saved)["value"].IsInteger()) return fallback;
    const auto bits = static_cast<std::uint64_t>((*saved)["value"].AsInt64());
    // Two bits can hold 3, which is no kind, so it is lowered to Local.
    const auto kind = std::min(static_cast<JsonDateTime::Kind>(bits >> kTickBits), JsonDateTime::Kind::Local);
    return {static_cast<std::int64_t>(bits & kTickMask), kind};
}

void SetDateTime(std::string_view key, JsonDateTime value) {
    // Masking stops negative or oversized ticks from spilling into the kind.
    const std::uint64_t bits =
        static_cast<std::uint64_t>(value.kind) << kTickBits | (static_cast<std::uint64_t>(value.ticks) & kTickMask);
    Preferences::SetString(key, Json().Set("value", static_cast<std::int64_t>(bits)).Dump());
}

}  // namespace PimEx::PlayerPrefsExtension
