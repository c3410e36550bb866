#pragma once

#include <chrono>
#include <string>

#include "engine/online/server.h"

/// The server's files behind a static HTTP(S) host. Each request runs in the background.
class HttpServer final : public Server {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10'000};

    explicit HttpServer(std::string baseUrl, std::chrono::milliseconds timeout = kDefaultTimeout);

    std::string Location() const override;
    bool IsReachable() const override;

private:
    void Fetch(const std::string& fileName, Callback done) override;

    std::string _baseUrl;  ///< Ends in a slash.
    std::chrono::milliseconds _timeout;
};
