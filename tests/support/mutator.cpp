/*
 * Damages bytes, JSON trees and binary glTF files with draws from one generator, so the order of
 * calls on a Mutator decides what each of them yields. SpoilJson numbers the values of a document,
 * picks one, and lets Spoil rebuild the tree around the change. SpoilGlb passes the text chunk
 * through SpoilJson and writes new lengths around the result.
 */
#include "support/mutator.h"

#include <cstring>

namespace {

// Counts the value itself as well: {"a": [1, 2]} gives 4.
int CountValues(const Json& value) {
    int count = 1;
    for (const Json& item : value.Items()) count += CountValues(item);
    for (const auto& member : value.Members()) count += CountValues(member.second);
    return count;
}

std::string Word(std::size_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

}  // namespace

std::string Mutator::SpoilBytes(std::string bytes) {
    for (int edits = _random.Range(1, 5); edits > 0 && !bytes.empty(); --edits) {
        // Headers decide the most, so half of the damage goes there.
        const int size = static_cast<int>(bytes.size());
        // Relies on Range leaving out its upper bound, which keeps `at` on an existing byte.
        const auto at = static_cast<std::size_t>(_random.Range(0, _random.Chance(0.5f) ? std::min(size, 200) : size));
        const auto length = static_cast<std::size_t>(_random.Range(1, 9));
        switch (_random.Range(0, 8)) {
            case 0:
                // Leaves nothing when `at` is 0, which is why the loop also stops on empty bytes.
                bytes.resize(at);
                break;
            case 1:
                bytes.erase(at, length);
                break;
            case 2:
                bytes.insert(at, bytes.substr(at, length));
                break;
            case 3:
                // Only the stretch taken out is clipped at the end: with 2 bytes left and a length
                // of 5, 5 bytes go in and the string grows by 3.
                bytes.replace(at, length, length, _random.Chance(0.5f) ? '\xFF' : '\0');
                break;
            default:
                bytes[at] = static_cast<char>(_random.Range(0, 256));
        }
    }
    return bytes;
}

Json Mutator::HostileValue() {
    if (_random.Chance(0.3f)) return _random.Range(-2, 9);
    const Json values[] = {Json(),
                           true,
                           INT32_MAX,
                           INT32_MIN,
                           INT64_MAX,
                           1LL << 32,
                           65535,
                           5121,
                           5125,
                           0.5,
                           1e-30,
                           3e38,
                           -1e308,
                           "",
                           "../x",
                           "{}{0}%s%n",
                           "1,,x,-7,99999999999",
                           std::string("a\0b", 3),
                           std::string(5000, 'w'),
                           "data:application/octet-stream;base64,",
                           Json::Array{},
                           Json::Array{0, 0, 0},
                           Json::Object{}};
    return _random.Pick(values);
}

// The whole recursion shares the counter, which drops by one for each value visited. With 2, the
// first two values are passed and the third is changed; from then on the counter is negative and
// the rest is copied.
Json Mutator::Spoil(const Json& value, int& valuesToSkip) {
    if (valuesToSkip-- == 0) {
        if (_random.Chance(0.5f) && !value.Members().empty()) {
            Json::Object members = value.Members();
            members.erase(members.begin() + _random.Range(0, static_cast<int>(members.size())));
            return members;
        }
        if (_random.Chance(0.5f) && !value.Items().empty()) {
            Json::Array items = value.Items();
            items.insert(items.end(), static_cast<std::size_t>(_random.Range(1, 40)), _random.Pick(value.Items()));
            return items;
        }
        return HostileValue();
    }
    // An empty array or object would lose its type below, where nothing would be added to the
    // default `copy`.
    if (value.Items().empty() && value.Members().empty()) return value;
    Json copy;
    for (const Json& item : value.Items()) copy.Append(Spoil(item, valuesToSkip));
    for (const auto& [key, member] : value.Members()) copy.Set(key, Spoil(member, valuesToSkip));
    return copy;
}

std::string Mutator::SpoilJson(const std::string& text) {
    // Needs text that parses, as the result is dereferenced at once.
    Json document = *Json::Parse(text);
    for (int edits = _random.Range(1, 4); edits > 0; --edits) {
        // Counted anew for each edit, because the one before may have added or removed values.
        int valuesToSkip = _random.Range(0, CountValues(document));
        document = Spoil(document, valuesToSkip);
    }
    return document.Dump();
}

std::string Mutator::SpoilGlb(const std::string& file) {
    // The 12-byte file header and the 8-byte chunk header come before the text.
    constexpr std::size_t kTextStart = 20;
    std::uint32_t textLength = 0;
    std::memcpy(&textLength, file.data() + 12, sizeof textLength);
    std::string text = SpoilJson(file.substr(kTextStart, textLength));
    // Pads to a multiple of four, as glTF asks of its chunks: the unsigned negation turns 13 into
    // 3 spaces and 16 into none.
    text.append(-text.size() % 4, ' ');
    const std::string chunks = Word(text.size()) + "JSON" + text + file.substr(kTextStart + textLength);
    return file.substr(0, 8) + Word(12 + chunks.size()) + chunks;
}
