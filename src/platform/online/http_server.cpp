/*
 * Fetches files over HTTP with curl on a background task. Fetch escapes the name, appends it to
 * the base URL and runs Download, which sets up one request and lets Perform drive it until it
 * ends or is stopped. The curl callbacks fill the body and note whether the headers were complete,
 * and Download turns the outcome into a Reply with either a body or an error.
 */
#include "platform/online/http_server.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>
#include <memory>
#include <stop_token>

#include "engine/scene/background.h"

namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

/// A file name is never more than a path: whatever could start a query or hide a ".." is escaped.
std::string EscapePath(std::string_view path) {
    std::string escaped;
    for (const unsigned char c : path) {
        // The percent sign is escaped as well, so "%2e" becomes "%252e" and is not decoded into a
        // dot. Bytes from 128 up never count as letters, whatever the locale: a UTF-8 "é" becomes
        // "%C3%A9".
        const bool plain = (c < 128 && std::isalnum(c)) || c == '/' || c == '.' || c == '-' || c == '_';
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string UrlPart(const std::string& address, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    // Clears any login before reading, so that Location() does not reveal one written into the
    // base URL.
    curl_url_set(url.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0);
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};
    std::string result = text;
    curl_free(text);
    return result;
}

bool HasNetworkLink() {
    ifaddrs* list = nullptr;
    // If the links cannot be listed, assume there is one and let the request itself find out.
    if (getifaddrs(&list) != 0) return true;
    bool found = false;
    for (const ifaddrs* link = list; link && !found; link = link->ifa_next) {
        found = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

std::size_t AppendCapped(char* data, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Checked before appending, so the body never exceeds the limit; exactly the limit is still
    // accepted. Returning less than was offered makes curl end with CURLE_WRITE_ERROR, which
    // Download reports as a file too large.
    if (body.size() + size * count > Server::kMaxFileBytes) return 0;
    body.append(data, size * count);
    return size * count;
}

/// Notes whether the latest header block came to its blank line. When the server hangs up within the headers, curl
/// may report an empty success, and a cut-off answer would pass for a whole, empty file.
std::size_t NoteHeaderLine(char* data, std::size_t size, std::size_t count, void* target) {
    const std::string_view line(data, size * count);
    bool& ended = *static_cast<bool*>(target);
    // Each answer in a chain of redirects has its own header block, so a status line starts the
    // count afresh and only the last block decides.
    if (line.starts_with("HTTP/")) ended = false;
    if (line == "\r\n" || line == "\n") ended = true;
    return size * count;
}

/// Unlike curl_easy_perform, this returns the moment that it is asked to stop.
CURLcode Perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after multi, so it is destroyed first: its destructor waits for a wake-up that is
    // under way in another thread, which therefore never touches a handle already cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running) {
        // Sleeps until there is traffic, a curl timeout or a wake-up, for a second at most. A
        // wake-up that comes just before the call is not lost, as it makes the next poll return at
        // once.
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // No message means that the transfer did not finish, because of a stop or a failure of the
    // multi handle. The result is copied here because the message does not outlive the removal of
    // the request.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return result;
}

Server::Reply Download(const std::string& url, std::chrono::milliseconds timeout, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* request = owner.get();
    if (!request) return {.error = "the request could not be made"};

    std::string body;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    // Limits the whole transfer, redirects included, not just the connecting.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Requests run on background threads, where curl must not use signals to time out name
    // look-ups.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name look-up that hangs.
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, AppendCapped);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    bool headersEnded = false;
    curl_easy_setopt(request, CURLOPT_HEADERFUNCTION, NoteHeaderLine);
    curl_easy_setopt(request, CURLOPT_HEADERDATA, &headersEnded);

    const CURLcode result = Perform(request, stop);
    if (result == CURLE_WRITE_ERROR) return {.error = "the file is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    // Must come after the check of result: a transfer can report success although its headers
    // never ended.
    if (!headersEnded) return {.error = "the answer was cut off"};
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    // Anything but 200 is a failure, even another success code such as 204. A 404 gives the error
    // "HTTP 404" and keeps its code for the caller.
    if (status != 200) return {.error = fmt::format("HTTP {}", status), .responseCode = static_cast<int>(status)};
    return {.body = std::move(body), .responseCode = 200};
}

}  // namespace

HttpServer::HttpServer(std::string baseUrl, std::chrono::milliseconds timeout)
    : _baseUrl(std::move(baseUrl)), _timeout(timeout) {
    // Never undone: a request may still be winding down when the last server goes.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!_baseUrl.ends_with('/')) _baseUrl += '/';
}

std::string HttpServer::Location() const { return UrlPart(_baseUrl, CURLUPART_URL); }

bool HttpServer::IsReachable() const {
    const std::string host = UrlPart(_baseUrl, CURLUPART_HOST);
    // Contacts nobody: true only says that a request is worth trying. A server on this machine
    // needs no network link, so loopback hosts skip that test.
    return host == "localhost" || host == "[::1]" || host.starts_with("127.") || HasNetworkLink();
}

void HttpServer::Fetch(const std::string& fileName, Callback done) {
    const auto reply = std::make_shared<Reply>();
    // The task holds copies of the URL and timeout and not this, so it may outlive the server.
    // Both lambdas share the reply, which carries the result from one to the other.
    Background::Run([reply, url = _baseUrl + EscapePath(fileName),
                     timeout = _timeout](const std::stop_token& stop) { *reply = Download(url, timeout, stop); },
                    [reply, done = std::move(done)] { done(std::move(*reply)); });
}
