#pragma once

#include <optional>
#include <string_view>

#include "engine/core/json.h"

/// Saves plain records as JSON. A record has `Json ToJson() const` and `static T FromJson(const Json&)`; loading one
/// that is missing or unreadable gives `T{}`.
namespace PimEx::Helper {

bool SaveJsonFile(const Json& data, std::string_view namePath);
std::optional<Json> LoadJsonFile(std::string_view namePath);
void SaveJsonPreference(const Json& data, std::string_view key);
std::optional<Json> LoadJsonPreference(std::string_view key);

/// Replaces NAME.json in the data folder. False, with an error in the log, when that could not be done.
template <class T>
bool SaveData(const T& data, std::string_view namePath) {
    return SaveJsonFile(data.ToJson(), namePath);
}

template <class T>
T LoadData(std::string_view namePath) {
    const std::optional<Json> json = LoadJsonFile(namePath);
    return json ? T::FromJson(*json) : T{};
}

template <class T>
void SaveDataPlayerPrefs(const T& data, std::string_view path) {
    SaveJsonPreference(data.ToJson(), path);
}

template <class T>
T LoadDataPlayerPrefs(std::string_view path) {
    const std::optional<Json> json = LoadJsonPreference(path);
    return json ? T::FromJson(*json) : T{};
}

}  // namespace PimEx::Helper
