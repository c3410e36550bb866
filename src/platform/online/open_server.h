#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/online/server.h"

/// The server at an http(s) address or in a folder; with no location, the one bundled with the assets.
std::shared_ptr<Server> OpenServer(const std::string& location, const std::filesystem::path& assetFolder);
