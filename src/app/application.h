#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/result.h"
#include "engine/scene/engine.h"

/// The game on its data folder: the engine with its saves, log, server and content. The host adds what it has of
/// window, sound and device with Engine::Provide, and runs the frames; the first of them opens the start-up scene.
class Application {
public:
    struct Options {
        Engine::Options engine;
        std::string server;                          ///< A folder or an address; empty for the bundled one.
        LogLevel terminalLevel = LogLevel::Warning;  ///< The least important lines that also go to standard error.
    };

    /// Fails when another copy of the game is using the data folder.
    static Result<std::unique_ptr<Application>> Open(const Options& options);

    Engine& GetEngine() { return _engine; }

private:
    explicit Application(const Options& options);

    LogTap _logWriter;
    Engine _engine;
};
