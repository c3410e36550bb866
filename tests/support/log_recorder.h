#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

/// Keeps the log lines of a test, and fails the test for errors that are left at its end.
class LogRecorder {
public:
    ~LogRecorder() { ExpectNoErrors(); }

    /// Fails the test for the errors that nobody has taken so far.
    void ExpectNoErrors();

    /// Removes the lines of that level that contain `text`, and counts them.
    int Take(LogLevel level, std::string_view text = {});
    int TakeErrors(std::string_view text = {}) { return Take(LogLevel::Error, text); }
    int TakeWarnings(std::string_view text = {}) { return Take(LogLevel::Warning, text); }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> _lines;
    LogTap _tap{[this](LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); }};
};
