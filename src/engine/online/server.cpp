/*
 * Refuses names that lead off the server before a derived class's Fetch sees them, and turns
 * replies into a JSON object or a reason for failure.
 */
#include "engine/online/server.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/online/next_frame.h"

Result<Json> Server::Reply::AsJsonObject() const {
    if (!error.empty()) return Failure{error};
    Result<Json> parsed = Json::Parse(body);
    // Valid JSON such as [1] is refused too, since callers look values up by key.
    if (parsed && !parsed->IsObject()) return Failure{"it is not a JSON object"};
    return parsed;
}

void Server::Get(const std::string& fileName, Callback done) {
    // Any colon counts, so "a:b.json" is refused.
    const bool hasScheme = fileName.find(':') != std::string::npos;
    if (hasScheme || !Files::StaysInsideFolder(fileName)) {
        AnswerNextFrame({.error = fmt::format("the file name \"{}\" leads off the server", fileName)}, std::move(done));
        return;
    }
    Fetch(fileName, std::move(done));
}

void Server::AnswerNextFrame(Reply reply, Callback done) {
    CallNextFrame([reply = std::move(reply), done = std::move(done)]() mutable { done(std::move(reply)); });
}
