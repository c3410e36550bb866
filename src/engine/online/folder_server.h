#pragma once

#include <filesystem>

#include "engine/online/server.h"

/// Serves the files of a local folder. It always answers on the next frame, so that a run can be replayed.
class FolderServer final : public Server {
public:
    explicit FolderServer(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::string Location() const override { return _folder.string(); }
    bool IsReachable() const override;

private:
    void Fetch(const std::string& fileName, Callback done) override;

    std::filesystem::path _folder;
};
