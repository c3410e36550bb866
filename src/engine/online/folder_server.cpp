/*
 * Answers requests from a folder, with HTTP response codes. The file is read during Fetch; only
 * the answer waits.
 */
#include "engine/online/folder_server.h"

#include "engine/core/files.h"

namespace {

Server::Reply ReadReply(const std::filesystem::path& path) {
    std::error_code ignored;
    // With an error code this call does not throw, so a path that cannot be examined also becomes
    // a 404.
    if (!std::filesystem::is_regular_file(path, ignored)) return {.error = "404 Not Found", .responseCode = 404};
    Result<std::string> contents = Files::Read(path, Server::kMaxFileBytes);
    if (!contents) return {.error = contents.Error(), .responseCode = 500};
    return {.body = std::move(*contents), .responseCode = 200};
}

}  // namespace

bool FolderServer::IsReachable() const {
    std::error_code ignored;
    return std::filesystem::is_directory(_folder, ignored);
}

void FolderServer::Fetch(const std::string& fileName, Callback done) {
    AnswerNextFrame(ReadReply(_folder / fileName), std::move(done));
}
