#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

/// Safe to call from any thread. A line goes to every LogTap that exists.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Receives every log line for as long as it lives.
class LogTap {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit LogTap(Listener listener);
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

private:
    Listener _listener;
};

/// Runs game code on the engine's behalf: what it throws is logged as an error, and the frame goes on.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
}
