/*
 * Stores JSON text either in files under the data folder or in preferences, and reads it back.
 * File names go through FileNamed first, and both kinds of loading end in Parse, which turns
 * failures into a logged warning and an empty result.
 */
#include "framework/toolbox/save_helpers.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace PimEx::Helper {
namespace {

std::optional<std::filesystem::path> FileNamed(std::string_view namePath) {
    // The name is checked before a path is built from it; "slot1" becomes slot1.json in the data
    // folder.
    if (Files::StaysInsideFolder(namePath)) return Engine::Current().DataFolder() / fmt::format("{}.json", namePath);
    Log::Error("Save name \"{}\" would leave the data folder", namePath);
    return std::nullopt;
}

std::optional<Json> Parse(const Result<std::string>& text, std::string_view source) {
    // A failed read passes its error on as the parse result, so one warning below covers both
    // cases.
    Result<Json> json = text ? Json::Parse(*text) : Failure{text.Error()};
    if (json) return std::move(*json);
    Log::Warning("Could not read {}: {}", source, json.Error());
    return std::nullopt;
}

}  // namespace

bool SaveJsonFile(const Json& data, std::string_view namePath) {
    const auto file = FileNamed(namePath);
    if (!file) return false;
    Log::Info("{}", file->string());
    const Status written = Files::Write(*file, data.Dump());
    if (!written) Log::Error("Could not save: {}", written.Error());
    return static_cast<bool>(written);
}

std::optional<Json> LoadJsonFile(std::string_view namePath) {
    const auto file = FileNamed(namePath);
    if (!file) return std::nullopt;
    // The error_code overload does not throw; if the check itself fails, the file counts as not
    // found.
    if (std::error_code unreadable; !std::filesystem::exists(*file, unreadable)) {
        Log::Warning("File not found: {}", file->string());
        return std::nullopt;
    }
    return Parse(Files::Read(*file), file->string());
}

void SaveJsonPreference(const Json& data, std::string_view key) {
    const std::string text = data.Dump();
    Preferences::SetString(key, text);
    Log::Info("save data {}: {}", key, text);
}

std::optional<Json> LoadJsonPreference(std::string_view key) {
    // A key never saved gives an empty result without a warning, unlike text that cannot be
    // parsed.
    if (!Preferences::HasKey(key)) return std::nullopt;
    const std::string text = Preferences::GetString(key);
    Log::Info("Load data {}: {}", key, text);
    return Parse(text, key);
}

}  // namespace PimEx::Helper
