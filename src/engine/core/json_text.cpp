// Reading and writing JSON text. The parser's header is slow to compile, so only this file includes it.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace {

// Members are found by a linear search, and a few bytes of text can become a large record in whoever reads them, so
// without these a file of modest size could stall a frame for minutes or take gigabytes.
constexpr std::size_t kMaxMembers = 4096;
constexpr std::size_t kMaxValues = 100'000;

/// Builds the value as the parser goes, which lets it stop at once when the text is too deep or too large.
class Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;
    std::string error;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string& /*text*/) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(true); }
    bool start_array(std::size_t /*size*/) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        if (_open.back().members.size() == kMaxMembers) return Refuse("JSON object with too many members");
        _open.back().members.emplace_back(std::move(name), Json{});
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*cause*/) override {
        // The parser's own message quotes the input, which may be huge or hold a secret.
        error = "not valid JSON at byte " + std::to_string(position);
        return false;
    }

private:
    struct Container {
        bool isObject = false;
        Json::Object members;
        Json::Array items;
    };

    bool Refuse(const char* why) {
        error = why;
        return false;
    }

    bool Put(Json value) {
        if (++_values > kMaxValues) return Refuse("JSON with too many values");
        if (_open.empty()) {
            root = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (_open.size() >= Json::kMaxDepth) return Refuse("JSON nested too deeply");
        _open.push_back({isObject});
        return true;
    }

    bool Close() {
        Container closed = std::move(_open.back());
        _open.pop_back();
        return closed.isObject ? Put(std::move(closed.members)) : Put(std::move(closed.items));
    }

    std::vector<Container> _open;
    std::size_t _values = 0;
};

nlohmann::ordered_json Convert(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    nlohmann::ordered_json converted;
    if (value.IsArray()) converted = nlohmann::ordered_json::array();
    if (value.IsObject()) converted = nlohmann::ordered_json::object();
    for (const Json& item : value.Items()) converted.push_back(Convert(item));
    for (const auto& [key, member] : value.Members()) converted[key] = Convert(member);
    return converted;
}

}  // namespace

Result<Json> Json::Parse(std::string_view text) {
    Reader reader;
    if (!nlohmann::json::sax_parse(text, &reader)) return Failure{reader.error};
    return std::move(reader.root);
}

std::string Json::Dump(int indent) const {
    return Convert(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}
