#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "playtest/temporary_folder.h"

/// A program that a test runs, and that does not outlive the test.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command, const std::string& input = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Signal(int number) const;
    /// To each of its threads but the first, newest first, as the system itself may hand a signal to any of them.
    void SignalOtherThreads(int number) const;
    /// The exit status, or minus the signal that ended it.
    int Wait();
    /// What it has written so far.
    std::string Output() const;
    std::string ErrorOutput() const;

private:
    TemporaryFolder _streams;
    pid_t _id = 0;
};

/// Asks a few times a second until the condition holds. The limit only keeps a broken test from hanging.
bool Eventually(const std::function<bool()>& condition, int maxSeconds = 180);
