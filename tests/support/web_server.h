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

/// A loopback address where every connection is refused. Its port stays taken while this lives: a server that has
/// merely stopped frees its port, and a test running alongside may start a server of its own there.
class RefusingAddress {
public:
    RefusingAddress();
    ~RefusingAddress();
    RefusingAddress(const RefusingAddress&) = delete;
    RefusingAddress& operator=(const RefusingAddress&) = delete;

    std::string Url() const;

private:
    int _socket = -1;
    int _port = 0;
};
