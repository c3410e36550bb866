#pragma once

#include <cstdint>
#include <string_view>

namespace PimEx {

/// A date and time in the form it is saved in.
struct JsonDateTime {
    enum class Kind { Unspecified, Utc, Local };

    std::int64_t ticks = 0;  ///< Of 100 ns since 0001-01-01; for a local time, counted in UTC.
    Kind kind = Kind::Unspecified;

    bool operator==(const JsonDateTime&) const = default;
};

/// Saved values of the types that the preferences lack.
namespace PlayerPrefsExtension {

/// Stored as 1 or 0; only a stored 1 reads as true.
bool GetBool(std::string_view key, bool fallback = false);
void SetBool(std::string_view key, bool value);

JsonDateTime GetDateTime(std::string_view key, JsonDateTime fallback = {});
void SetDateTime(std::string_view key, JsonDateTime value);

}  // namespace PlayerPrefsExtension
}  // namespace PimEx

namespace QorExtension::Common {
namespace PlayerPrefsExtension = PimEx::PlayerPrefsExtension;
}
