#pragma once

#include "engine/core/json.h"
#include "engine/online/server.h"
#include "playtest/scripted_ad_network.h"
#include "support/engine_test.h"

/// The folder examples/server.
std::filesystem::path ExampleServerFolder();
/// The parameters of every event of that name in the run's journal, oldest first.
std::vector<Json> JournalEvents(std::string_view name);

/// The services as the start-up scene has them, with a server folder of the test's own and a scripted advert network.
class ServicesTest : public EngineTest {
protected:
    void Serve(const std::string& fileName, std::string_view contents);
    /// Adds the services without running a frame. The default server is the test's folder.
    void AddServicesOn(const std::shared_ptr<Server>& server = nullptr);
    /// Serves that "ad_config" and runs until the adverts have loaded.
    void Start(std::string_view adConfig);
    /// Runs frames at the real clock's pace, for answers that come over a socket.
    bool RunUntilAnswered(const std::function<bool()>& condition);

    TemporaryFolder serverFolder;
    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();
};
