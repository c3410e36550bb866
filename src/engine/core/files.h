#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace Files {

/// Fails for a file larger than `maxBytes`.
Result<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes = 64 << 20);

/// Replaces the file in one step, so that a crash leaves either the old or the new contents. Makes its folder.
Status Write(const std::filesystem::path& path, std::string_view contents);

/// Adds a line, or on failure leaves the file as it was. A file that would grow past `maxBytes` is first renamed to
/// NAME.1, replacing an older one.
Status AppendLine(const std::filesystem::path& path, std::string_view line, std::size_t maxBytes);

/// True for a relative name that cannot lead out of the folder it is joined to.
bool StaysInsideFolder(std::string_view name);

/// The folder of the running program, where its assets lie.
std::filesystem::path ProgramFolder();

}  // namespace Files
