/*
 * Serves preferences from a cache in memory and hands the changed ones to a PreferenceWriter. The
 * functions in Preferences check and convert types around one PreferenceCache per run. Its setters
 * mark entries as changed; TakeChanges gathers the marked ones for the timed write, for Flush and
 * for the last write on destruction.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/storage/preference_writer.h"

namespace {

constexpr float kCommitIntervalSeconds = 1;

class PreferenceCache final : public FrameSystem {
public:
    PreferenceCache() {
        PreferenceStore* store = Engine::Current().BackEnd<PreferenceStore>();
        if (!store) return;
        // Assigned directly, not through Entry::Set, so that loaded values do not count as changes
        // to be written back.
        for (auto& [key, value] : store->Load()) _entries[key].value = std::move(value);
        _writer.emplace(*store);
    }
    ~PreferenceCache() override {
        // Runs before the members are destroyed, while the writer and the entries still exist.
        if (_writer) _writer->WriteLast(TakeChanges());
    }

    const PreferenceValue* Find(std::string_view key) const {
        const auto found = _entries.find(key);
        if (found == _entries.end()) return nullptr;
        const std::optional<PreferenceValue>& value = found->second.value;
        return value ? &*value : nullptr;
    }

    void Set(std::string_view key, std::optional<PreferenceValue> value) {
        auto found = _entries.find(key);
        // The key is copied into a string only when it is new. Deleting an unknown key leaves an
        // empty entry that is not marked as changed.
        if (found == _entries.end()) found = _entries.emplace(key, Entry{}).first;
        found->second.Set(std::move(value));
    }

    void DeleteAll() {
        // The entries stay, emptied, because the deletions still have to reach the store.
        for (auto& [key, entry] : _entries) entry.Set(std::nullopt);
    }

    bool Flush() { return !_writer || _writer->WriteNow(TakeChanges()); }

private:
    struct Entry {
        std::optional<PreferenceValue> value;  ///< Empty for a deleted key.
        bool changed = false;

        void Set(std::optional<PreferenceValue> next) {
            // Setting an equal value causes no write. The type counts too: a whole 1 and a real
            // 1.0 differ.
            if (value == next) return;
            value = std::move(next);
            changed = true;
        }
    };

    // The input phase is the one that also runs behind a full-screen advert.
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input || !_writer) return;
        _sinceCommit += Time::WallDelta();
        if (_sinceCommit < kCommitIntervalSeconds) return;
        // Set to zero, not reduced by the interval: after a frame of five seconds there is one
        // write, not one in each of the next few frames.
        _sinceCommit = 0;
        // Called even when nothing has changed, which gives a batch refused earlier its next try.
        _writer->WriteSoon(TakeChanges());
    }
    void OnAppPause(bool paused) override {
        if (paused) Flush();
    }
    void OnSceneChange() override { Flush(); }

    PreferenceChanges TakeChanges() {
        PreferenceChanges changes;
        for (auto& [key, entry] : _entries) {
            // Clearing the mark hands the change over: from here the writer must keep it until it
            // is stored. Several sets of a key since the last call yield just its latest value.
            if (std::exchange(entry.changed, false)) changes.emplace(key, entry.value);
        }
        return changes;
    }

    std::map<std::string, Entry, std::less<>> _entries;
    std::optional<PreferenceWriter> _writer;
    float _sinceCommit = 0;
};

PreferenceCache& Cache() { return RunState<PreferenceCache>(); }

}  // namespace

namespace Preferences {

int GetInt(std::string_view key, int fallback) {
    // Find may return null, which get_if accepts and answers with null, so an absent key and a
    // wrong type both end in the fallback.
    const auto* value = std::get_if<std::int64_t>(Find(key));
    // A stored 3000000000 does not fit a 32-bit int and gives the fallback instead of a wrapped
    // number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const PreferenceValue* value = Find(key);
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<float>(*whole);
    const auto* real = std::get_if<double>(value);
    // Checked before the cast, which is undefined for a double beyond float's range. So 1e300
    // gives the fallback, and so does NaN, as it fails every comparison.
    return real && std::abs(*real) <= std::numeric_limits<float>::max() ? static_cast<float>(*real) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

const PreferenceValue* Find(std::string_view key) { return Cache().Find(key); }
bool HasKey(std::string_view key) { return Find(key) != nullptr; }

void SetInt(std::string_view key, int value) { Cache().Set(key, std::int64_t{value}); }

void SetFloat(std::string_view key, float value) {
    // Anything else leaves the key's earlier value in place.
    if (std::isfinite(value)) Cache().Set(key, double{value});
}

void SetString(std::string_view key, std::string_view value) { Cache().Set(key, std::string(value)); }
void DeleteKey(std::string_view key) { Cache().Set(key, std::nullopt); }
void DeleteAll() { Cache().DeleteAll(); }
bool Flush() { return Cache().Flush(); }

}  // namespace Preferences

PreferenceKey::PreferenceKey(std::string_view prefix, std::string_view suffix)
    : _length(prefix.size() + suffix.size()) {
    // Comes before the copies, which do not check for room: 96 characters fit, 97 throw. No
    // terminator is written; _length marks the end.
    if (_length > _text.size()) throw std::length_error(fmt::format("Preference key too long: {}{}", prefix, suffix));
    prefix.copy(_text.data(), prefix.size());
    suffix.copy(_text.data() + prefix.size(), suffix.size());
}

// The formatted number is a temporary that lives until the delegated constructor has copied it.
// "IsBuy" and 12 give "IsBuy12", length 7.
PreferenceKey::PreferenceKey(std::string_view prefix, int id) : PreferenceKey(prefix, fmt::format_int(id).c_str()) {}
