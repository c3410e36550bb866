/*
 * Passes each message to the registered listeners in the order they were added, on the writing
 * thread and under one lock.
 */
#include "engine/core/log.h"

#include <mutex>
#include <vector>

namespace {

struct Taps {
    // Recursive, so that a listener can write a line itself without deadlocking its thread.
    std::recursive_mutex mutex;
    std::vector<const LogTap::Listener*> listeners;
};

Taps& AllTaps() {
    static Taps taps;
    return taps;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Taps& taps = AllTaps();
    const std::scoped_lock lock(taps.mutex);
    for (const LogTap::Listener* listener : taps.listeners) (*listener)(level, message);
}

LogTap::LogTap(Listener listener) : _listener(std::move(listener)) {
    const std::scoped_lock lock(AllTaps().mutex);
    AllTaps().listeners.push_back(&_listener);
}

LogTap::~LogTap() {
    const std::scoped_lock lock(AllTaps().mutex);
    std::erase(AllTaps().listeners, &_listener);
}
