#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/preference_store.h"

/// The preferences in `prefs.db` of the data folder, which is made if need be and is this process's alone for as long
/// as the store lives. It fails only when another copy of the game holds the folder. A damaged file is set aside under
/// a new name; on a full or read-only disk the store still loads, and its commits fail until the disk recovers.
Result<std::shared_ptr<PreferenceStore>> OpenPreferenceDatabase(const std::filesystem::path& dataFolder);
