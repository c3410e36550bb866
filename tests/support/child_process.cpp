/*
 * Runs a program with its standard streams tied to files in a temporary folder, so a test can read
 * the output while the program still runs. The id is nonzero only until the process has been
 * waited for; clearing it keeps later signals from reaching another process that was given the
 * same number.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/files.h"

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& input) {
    const std::filesystem::path& folder = _streams.Path();
    if (const Status written = Files::Write(folder / "in", input); !written) throw std::runtime_error(written.Error());

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, (folder / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    // The argument array needs writable strings and points into this copy, which must stay
    // unchanged until the spawn returns. The command needs at least one word.
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&_id, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
    if (_id == 0) return;
    Signal(SIGTERM);
    // Waiting also clears away the ended process. It has no time limit, so the program must end on
    // SIGTERM.
    waitpid(std::exchange(_id, 0), nullptr, 0);
}

void ChildProcess::Signal(int number) const {
    if (_id != 0) kill(_id, number);
}

void ChildProcess::SignalOtherThreads(int number) const {
    if (_id == 0) return;
    std::vector<pid_t> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", _id), error)) {
        // On Linux the first thread's id equals the process id.
        if (const pid_t thread = std::stoi(task.path().filename().string()); thread != _id) threads.push_back(thread);
    }
    // Newest first: the game's own workers before the libraries' threads that were started with the window.
    std::ranges::sort(threads, std::greater());
    // Unlike kill, this reaches exactly the thread named.
    for (const pid_t thread : threads) syscall(SYS_tgkill, _id, thread, number);
}

int ChildProcess::Wait() {
    if (_id == 0) throw std::logic_error("the process has been waited for");
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    // An exit with status 3 gives 3, and an end by SIGTERM, signal 15, gives -15.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string ChildProcess::Output() const { return *Files::Read(_streams.Path() / "out"); }

std::string ChildProcess::ErrorOutput() const { return *Files::Read(_streams.Path() / "err"); }

bool Eventually(const std::function<bool()>& condition, int maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(maxSeconds);
    while (!condition()) {
        // Checked after the condition, which is therefore tried at least once.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}
