#include "engine/online/server.h"

#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace {

struct ReadyReplies final : FrameSystem {
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input || waiting.empty()) return;
        for (auto& entry : std::exchange(waiting, {})) RunGuarded([&] { entry.second(std::move(entry.first)); });
    }

    std::vector<std::pair<Server::Reply, Server::Callback>> waiting;
};

}  // namespace

void Server::Get(const std::string& fileName, Callback done) {
    const bool hasScheme = fileName.find(':') != std::string::npos;
    if (hasScheme || !Files::StaysInsideFolder(fileName)) {
        AnswerNextFrame({.error = fmt::format("the file name \"{}\" leads off the server", fileName)}, std::move(done));
        return;
    }
    Fetch(fileName, std::move(done));
}

void Server::AnswerNextFrame(Reply reply, Callback done) {
    RunState<ReadyReplies>().waiting.emplace_back(std::move(reply), std::move(done));
}
