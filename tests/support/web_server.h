#pragma once

#include <filesystem>
#include <memory>
#include <string>

/// A real HTTP server on loopback that serves a folder, and misbehaves on request.
class WebServer {
public:
    enum class Fault {
        None,
        NotFound,
        ServerError,
        Stall,  ///< Until the fault is changed.
        CutConnection,
        Garbage,
        Endless,
        RedirectToLocalFile,
    };

    explicit WebServer(const std::filesystem::path& folder);
    ~WebServer();

    std::string Url() const;
    /// For every path that contains that text.
    void SetFault(const std::string& pathPart, Fault fault);

private:
    struct State;
    std::unique_ptr<State> _state;
};
