/*
 * Turns each recorded error into a test failure, then takes the errors away, so that the
 * destructor's check does not report them a second time.
 */
#include "support/log_recorder.h"

#include <gtest/gtest.h>

void LogRecorder::ExpectNoErrors() {
    for (const Line& line : _lines) {
        if (line.level == LogLevel::Error) ADD_FAILURE() << "logged error: " << line.text;
    }
    TakeErrors();
}

int LogRecorder::Take(LogLevel level, std::string_view text) {
    return static_cast<int>(std::erase_if(
        _lines, [&](const Line& line) { return line.level == level && line.text.find(text) != std::string::npos; }));
}
