#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/storage/preference_store.h"

/// Carries changes to a store in the order they were made, and keeps those that the store refuses for the next try.
class PreferenceWriter {
public:
    explicit PreferenceWriter(PreferenceStore& store);

    /// Returns at once; a thread of its own does the writing.
    void WriteSoon(PreferenceChanges changes);
    /// True once these and all earlier changes are durable.
    bool WriteNow(PreferenceChanges changes);
    /// WriteNow for the end of the run: nothing is tried again after this, so a failure is always told.
    bool WriteLast(PreferenceChanges changes);

private:
    void Work(std::stop_token stop);
    void Enqueue(PreferenceChanges changes);
    bool CommitQueued(bool last = false);

    PreferenceStore& _store;
    std::mutex _storeMutex;  ///< Held through a commit, so that an older batch never overtakes a newer one.
    bool _failing = false;

    std::mutex _queueMutex;
    std::condition_variable_any _wake;
    PreferenceChanges _queued;
    bool _due = false;

    std::jthread _thread;
};
