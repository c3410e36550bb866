/*
 * Sets up the services against the test's server folder, or a server that is passed in, and reads
 * back the events they wrote to the journal. Start writes the config before it adds the services
 * and runs frames, so that the file is there when they first ask for it.
 */
#include "support/services_test.h"

#include <fstream>
#include <thread>

#include "content/content.h"
#include "content/scenes/services.h"
#include "engine/core/files.h"
#include "engine/online/folder_server.h"
#include "engine/online/journal.h"

std::filesystem::path ExampleServerFolder() { return Files::ProgramFolder() / "examples" / "server"; }

std::vector<Json> JournalEvents(std::string_view name) {
    std::vector<Json> found;
    std::ifstream journal(Engine::Current().DataFolder() / Journal::kFileName);
    for (std::string line; std::getline(journal, line);) {
        // The journal has one JSON document to a line, and each has to parse.
        const Json entry = *Json::Parse(line);
        if (entry["event"].AsString() == name) found.push_back(entry["params"]);
    }
    return found;
}

void ServicesTest::Serve(const std::string& fileName, std::string_view contents) {
    ASSERT_TRUE(Files::Write(serverFolder.Path() / fileName, contents));
}

void ServicesTest::AddServicesOn(const std::shared_ptr<Server>& server) {
    engine->Provide<Server>(server ? server : std::make_shared<FolderServer>(serverFolder.Path()));
    engine->Provide<AdNetwork>(network);
    RegisterContent();
    AddObject().AddChild("Services", Recipe(AddServices));
}

void ServicesTest::Start(std::string_view adConfig) {
    // `adConfig` goes in as raw JSON, and the doubled braces stand for single ones: {"a":1}
    // becomes {"ad_config": {"a":1}}.
    Serve("config.json", fmt::format(R"({{"ad_config": {}}})", adConfig));
    AddServicesOn();
    RunFrames(5);
}

// Gives up after 30,000 sleeps of at least 1 ms, so after half a minute or more.
bool ServicesTest::RunUntilAnswered(const std::function<bool()>& condition) {
    // The game's clock is held nearly still, so that no retry depends on how fast this machine is.
    for (int tries = 0; tries < 30'000 && !condition(); ++tries) {
        RunFrames(1, 1e-6);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}
