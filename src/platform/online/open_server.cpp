#include "platform/online/open_server.h"

#include <strings.h>

#include "engine/online/folder_server.h"
#include "platform/online/http_server.h"

namespace {

/// A scheme may be written in any case: "HTTPS://" is as much an address as "https://".
bool StartsWithScheme(const std::string& location, std::string_view scheme) {
    return location.size() >= scheme.size() && strncasecmp(location.c_str(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

std::shared_ptr<Server> OpenServer(const std::string& location, const std::filesystem::path& assetFolder) {
    if (location.empty()) return std::make_shared<FolderServer>(assetFolder / "server");
    if (StartsWithScheme(location, "http://") || StartsWithScheme(location, "https://")) {
        return std::make_shared<HttpServer>(location);
    }
    return std::make_shared<FolderServer>(location);
}
