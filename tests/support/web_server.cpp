/*
 * Serves a folder from a background thread and looks up a fault for each request before any file
 * is sent. Misbehave either answers in the fault's way or leaves the request to the mounted
 * folder. The test's thread and the server's workers share the table of faults under one mutex,
 * and a change to it wakes the stalled requests. RefusingAddress needs no server: it holds a bound
 * socket that does not listen.
 */
#include "support/web_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

struct WebServer::State {
    /// Waits for as long as the path is stalled.
    Fault FaultOf(const std::string& path) {
        Fault fault = Fault::None;
        std::unique_lock lock(mutex);
        // Reads the whole table again after each wake, so a stalled request goes on with the fault
        // that is set by then.
        changed.wait(lock, [&] {
            fault = Fault::None;
            for (const auto& [part, set] : faults) {
                // The last match in key order wins: with "a" and "ab" both set, the path "/ab"
                // gets the fault of "ab".
                if (path.find(part) != std::string::npos) fault = set;
            }
            return fault != Fault::Stall;
        });
        return fault;
    }

    /// False to serve the file as it is.
    bool Misbehave(const httplib::Request& request, httplib::Response& response) {
        response.status = 200;
        switch (FaultOf(request.path)) {
            case Fault::NotFound:
                response.status = 404;
                return true;
            case Fault::ServerError:
                response.status = 500;
                return true;
            case Fault::CutConnection:
                // Promises 1000 bytes, sends 2 and returns false, which makes the library drop the
                // connection in mid-body.
                response.set_content_provider(1000, "text/plain",
                                              [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                  sink.write("{}", 2);
                                                  return false;
                                              });
                return true;
            case Fault::Garbage:
                response.set_content("\x89<html>{[", "text/html");
                return true;
            case Fault::Endless:
                // Never signals an end, so one block of 1 MiB follows another for as long as
                // writing works.
                response.set_chunked_content_provider("application/octet-stream",
                                                      [](std::size_t, httplib::DataSink& sink) {
                                                          const std::string block(1 << 20, ' ');
                                                          return sink.write(block.data(), block.size());
                                                      });
                return true;
            case Fault::RedirectToLocalFile:
                response.set_redirect("file://" + folder.string() + request.path);
                return true;
            default:
                // Back to the library's mark for a status not yet set, so that it chooses one for
                // the file itself.
                response.status = -1;
                return false;
        }
    }

    std::filesystem::path folder;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Fault> faults;
};

WebServer::WebServer(const std::filesystem::path& folder) : _state(std::make_unique<State>()) {
    // A write to a connection that the client has closed would otherwise end the whole test
    // process. The setting holds for the process and is not undone.
    std::signal(SIGPIPE, SIG_IGN);
    State& state = *_state;
    state.folder = std::filesystem::absolute(folder);
    // A stalled request keeps its worker, so there have to be enough left for other paths.
    state.server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    state.server.set_mount_point("/", folder.string());
    state.server.set_pre_routing_handler([&state](const httplib::Request& request, httplib::Response& response) {
        using Outcome = httplib::Server::HandlerResponse;
        return state.Misbehave(request, response) ? Outcome::Handled : Outcome::Unhandled;
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("cannot listen on loopback");
    // The wait below matters to the destructor: stopping a server that does not run yet has no
    // effect, and the join could then last for ever.
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        // Stalled workers have to be let go before the stop, or the join would wait for them
        // without end.
        const std::lock_guard lock(_state->mutex);
        _state->faults.clear();
    }
    _state->changed.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string WebServer::Url() const { return "http://127.0.0.1:" + std::to_string(_state->port); }

void WebServer::SetFault(const std::string& pathPart, Fault fault) {
    {
        const std::lock_guard lock(_state->mutex);
        _state->faults[pathPart] = fault;
    }
    _state->changed.notify_all();
}

RefusingAddress::RefusingAddress() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Bound without listening, and without the reuse options, so that nobody else may bind the port.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    // Port 0 lets the system choose, and getsockname then tells which port it was.
    socklen_t length = sizeof address;
    if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        if (_socket >= 0) close(_socket);
        throw std::runtime_error("cannot take a port on loopback");
    }
    _port = ntohs(address.sin_port);
}

RefusingAddress::~RefusingAddress() { close(_socket); }

std::string RefusingAddress::Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
