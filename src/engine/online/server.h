#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/json.h"

/// Where remote configuration and content come from: a set of files, asked for by relative name.
class Server {
public:
    static constexpr std::size_t kMaxFileBytes = 16 << 20;

    struct Reply {
        std::string body;
        std::string error;     ///< Empty on success.
        int responseCode = 0;  ///< As in HTTP; 0 when no answer came.

        Result<Json> AsJsonObject() const;
    };
    using Callback = std::function<void(Reply)>;

    virtual ~Server() = default;

    /// Calls back once, on the main thread in a later frame. A name that leads off the server is refused.
    void Get(const std::string& fileName, Callback done);

    /// The folder or address, fit for the log.
    virtual std::string Location() const = 0;
    virtual bool IsReachable() const { return true; }

protected:
    /// Calls back at the start of the next frame.
    static void AnswerNextFrame(Reply reply, Callback done);

private:
    virtual void Fetch(const std::string& fileName, Callback done) = 0;
};
