/*
 * Stores a JSON value as one variant and gives forgiving access to it. The readers check which
 * type is held and otherwise return the caller's fallback or a shared empty value, so lookups can
 * be chained through members that do not exist. Set and Append instead replace a value of another
 * type with an empty container before they add to it.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// 2^63: the first double that no 64-bit integer can hold.
constexpr double kInt64Bound = 9223372036854775808.0;

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Object value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(_value); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(_value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(_value); }
bool Json::IsObject() const { return std::holds_alternative<Object>(_value); }

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_value) : fallback; }

int Json::AsInt(int fallback) const {
    const std::int64_t value = AsInt64(fallback);
    // A whole number beyond the range of int, such as 3000000000, gives the fallback instead of
    // wrapping.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    // The bound serves as a fallback that fails the next test, so a value that is no number ends
    // at the caller's fallback. NaN fails the test too, while -2.7 passes and becomes -2.
    const double value = AsDouble(kInt64Bound);
    return std::abs(value) < kInt64Bound ? static_cast<std::int64_t>(value) : fallback;
}

float Json::AsFloat(float fallback) const {
    const double value = AsDouble(fallback);
    // Infinity, NaN and numbers too large for a float fail this comparison.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : fallback;
}

double Json::AsDouble(double fallback) const {
    // Integers beyond 2^53 may be rounded here, as a double cannot hold them all.
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(_value));
    return IsNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(_value) : std::string(fallback);
}

const Json::Array& Json::Items() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Array none;
    return IsArray() ? std::get<Array>(_value) : none;
}

const Json::Object& Json::Members() const {
    static const Object none;
    return IsObject() ? std::get<Object>(_value) : none;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Object& members = Members();
    // Of a name written twice, the later value counts.
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.first == key; });
    return found == members.rend() ? null : found->second;
}

bool Json::Has(std::string_view key) const {
    return std::any_of(Members().begin(), Members().end(), [&](auto& member) { return member.first == key; });
}

// The value is taken by copy or move before anything changes, so a copy of this very object can be
// stored in it.
Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) _value = Object{};
    auto& members = std::get<Object>(_value);
    // Searches from the back like operator[], so that of a name held twice the entry replaced is
    // the one that is read.
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.first == key; });
    if (found == members.rend()) {
        members.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

Json& Json::Append(Json value) {
    if (!IsArray()) _value = Array{};
    std::get<Array>(_value).push_back(std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // The variant calls different types unequal, so 1 and 1.0 are compared as doubles. Nested
    // values come through here as well. Members must also match in order.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return _value == other._value;
}
