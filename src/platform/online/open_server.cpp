#include "platform/online/open_server.h"

#include "engine/online/folder_server.h"
#include "platform/online/http_server.h"

std::shared_ptr<Server> OpenServer(const std::string& location, const std::filesystem::path& assetFolder) {
    if (location.empty()) return std::make_shared<FolderServer>(assetFolder / "server");
    if (location.starts_with("http://") || location.starts_with("https://")) {
        return std::make_shared<HttpServer>(location);
    }
    return std::make_shared<FolderServer>(location);
}
