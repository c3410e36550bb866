/*
 * Feeds HttpServer raw answers, some cut short, and checks which it reports as failures. Each
 * Fetch starts a small TCP server on loopback that sends chosen bytes and hangs up, requests one
 * file from it and runs frames until the reply is there. A table of answers then tells broken
 * ones, which must give an error and no body, from whole ones.
 */
#include "platform/online/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/scene/background.h"
#include "support/engine_test.h"

namespace {

/// Answers every connection on loopback with the same bytes, whatever was asked, and then hangs up.
class RawServer {
public:
    explicit RawServer(std::string answer) : _answer(std::move(answer)) {
        // Port 0 lets the system pick a free one; getsockname then reads back which.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(_socket, 8) != 0 || getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        _port = ntohs(address.sin_port);
        // Started last, once the socket listens and the port is known.
        _thread = std::thread([this] { Serve(); });
    }
    ~RawServer() {
        // Shutting the socket down makes the waiting accept fail, which ends the thread. Closing
        // comes after the join, so the thread never uses a closed descriptor.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }
    // The thread holds `this`, so the object must stay where it is.
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    void Serve() const {
        for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
            std::string request;
            char buffer[4096];
            // Reads up to the blank line that ends the headers, in as many pieces as they come.
            // Closing with unread bytes could reset the connection and lose the answer.
            for (ssize_t got;
                 request.find("\r\n\r\n") == std::string::npos && (got = recv(client, buffer, sizeof buffer, 0)) > 0;) {
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // With this flag a client that has already gone causes an error here and not a signal
            // that ends the process.
            send(client, _answer.data(), _answer.size(), MSG_NOSIGNAL);
        }
    }

    std::string _answer;
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int _port = 0;
    std::thread _thread;
};

struct HttpServerTest : EngineTest {
    Server::Reply Fetch(const std::string& answer) {
        const RawServer raw(answer);
        std::optional<Server::Reply> reply;
        // The HttpServer is a temporary, gone after this line, while `reply` lives on for the
        // callback to fill.
        HttpServer(raw.Url()).Get("config.json", [&](Server::Reply done) { reply = std::move(done); });
        // The request takes real time, so the frames wait for it rather than run ahead.
        while (Background::IsBusy() || !reply) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *reply;
    }
};

TEST_F(HttpServerTest, AnAnswerCutOffInItsHeadersIsAFailureAndAWholeOneIsNot) {
    struct Case {
        const char* name;
        const char* answer;
        const char* body;  ///< None for a failure.
    };
    // The third states 9 bytes but sends 2. The fifth states no length, so hanging up is what ends
    // its body.
    const Case cases[] = {
        {"closed after the status line", "HTTP/1.1 200 OK\r\n", nullptr},
        {"closed within a header", "HTTP/1.1 200 OK\r\nContent-Ty", nullptr},
        {"closed before the stated length", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{}", nullptr},
        {"whole, with its length", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}", "{}"},
        {"whole, ended by closing", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{}", "{}"},
        {"whole and empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", ""},
    };
    for (const Case& c : cases) {
        const Server::Reply reply = Fetch(c.answer);
        // Tests the pointer, not the text: an empty body is still a success.
        if (c.body) {
            EXPECT_EQ(reply.error, "") << c.name;
            EXPECT_EQ(reply.body, c.body) << c.name;
        } else {
            EXPECT_NE(reply.error, "") << c.name;
            EXPECT_EQ(reply.body, "") << c.name;
        }
    }
}

}  // namespace
