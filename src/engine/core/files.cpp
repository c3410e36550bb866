#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <tuple>

namespace fs = std::filesystem;

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

Failure SystemFailure(const fs::path& path) {
    return {fmt::format("{}: {}", path.string(), std::generic_category().message(errno))};
}

bool Put(const File& file, std::string_view bytes) {
    if (!file) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
    return std::fflush(file.get()) == 0;
}

/// Writes all of the bytes, going on after a write that the system cut short.
bool PutAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void MakeFolderOf(const fs::path& path) {
    // A failure shows, with its reason, when the file is opened.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
}

}  // namespace

Result<std::string> Files::Read(const fs::path& path, std::size_t maxBytes) {
    // Asking for the size first also refuses pipes and devices, which could block for ever.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return Failure{fmt::format("{}: {}", path.string(), error.message())};
    if (size > maxBytes) return Failure{fmt::format("{}: larger than {} bytes", path.string(), maxBytes)};

    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return SystemFailure(path);
    std::string contents(size, '\0');
    contents.resize(std::fread(contents.data(), 1, size, file.get()));
    if (std::ferror(file.get())) return SystemFailure(path);
    return contents;
}

Status Files::Write(const fs::path& path, std::string_view contents) {
    MakeFolderOf(path);
    const fs::path draft = path.string() + ".new";
    const File file(std::fopen(draft.c_str(), "wbe"));
    if (Put(file, contents) && fsync(fileno(file.get())) == 0 && std::rename(draft.c_str(), path.c_str()) == 0) {
        return Done{};
    }
    const Failure failure = SystemFailure(path);
    if (file) std::remove(draft.c_str());
    return failure;
}

Status Files::AppendLine(const fs::path& path, std::string_view line, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        MakeFolderOf(path);
    } else if (size + line.size() + 1 > maxBytes && std::rename(path.c_str(), (path.string() + ".1").c_str()) != 0) {
        return SystemFailure(path);
    }
    // Written straight to the file rather than through a buffer, so that a line cut short by a full disk can be taken
    // back whole instead of leaving its start for the next line to run on from.
    const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return SystemFailure(path);
    struct stat before {};
    const bool measured = fstat(descriptor, &before) == 0;
    if (!measured || !PutAll(descriptor, fmt::format("{}\n", line))) {
        const Failure failure = SystemFailure(path);
        if (measured) std::ignore = ftruncate(descriptor, before.st_size);
        close(descriptor);
        return failure;
    }
    close(descriptor);
    return Done{};
}

bool Files::StaysInsideFolder(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const fs::path path(name);
    return path.is_relative() && std::none_of(path.begin(), path.end(), [](auto& part) { return part == ".."; });
}

fs::path Files::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }
