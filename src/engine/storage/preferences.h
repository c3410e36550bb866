#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/storage/preference_store.h"

/// The saved key-value pairs. Reads and writes touch memory only; changes reach the PreferenceStore once a second off
/// the frame, and on pause, scene change and exit. Without a store they last for the run.
namespace Preferences {

/// A key that is absent or holds another type gives the fallback. A whole number also serves as a float.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The value whatever its type; null when absent.
const PreferenceValue* Find(std::string_view key);
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
/// What is not a finite number is not stored.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes every change now. False when they could not be stored; they are kept and tried again.
bool Flush();

}  // namespace Preferences

/// A key made of a prefix and an id or name, joined without allocating: `GetInt(PreferenceKey("IsBuy", id))`.
class PreferenceKey {
public:
    PreferenceKey(std::string_view prefix, std::string_view suffix);
    PreferenceKey(std::string_view prefix, int id);

    operator std::string_view() const { return {_text.data(), _length}; }

private:
    std::array<char, 96> _text;
    std::size_t _length = 0;
};
