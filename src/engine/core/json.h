#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/result.h"

/// A JSON value. Reading never fails: a missing member is null, and a value of the wrong type gives the fallback.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  ///< In the order written.

    static constexpr int kMaxDepth = 64;
    /// Safe on outside bytes: text nested deeper than kMaxDepth is refused.
    static Result<Json> Parse(std::string_view text);

    Json();
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;  ///< Integers too.
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    /// A number with a fraction is cut towards zero; one that does not fit gives the fallback.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// Empty unless this is an array, or an object.
    const Array& Items() const;
    const Object& Members() const;
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;

    /// These make the value an object, or an array, if it is not one.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json value);

    /// Without white space, unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};
