/*
 * Passes preference changes to the store through one merged queue, emptied either by the worker
 * thread or by a caller that wants the result. Whoever commits takes the whole queue, and a
 * refused batch goes back into it unless the run is ending. Where both locks are held, the store
 * lock is taken first; the reverse order could deadlock.
 */
#include "engine/storage/preference_writer.h"

#include <utility>

#include "engine/core/log.h"

PreferenceWriter::PreferenceWriter(PreferenceStore& store)
    : _store(store), _thread([this](std::stop_token stop) { Work(stop); }) {}

void PreferenceWriter::WriteSoon(PreferenceChanges changes) {
    Enqueue(std::move(changes));
    const std::lock_guard lock(_queueMutex);
    // Judged by the whole queue, so even a call without changes retries a batch refused earlier.
    _due = !_queued.empty();
    if (_due) _wake.notify_one();
}

bool PreferenceWriter::WriteNow(PreferenceChanges changes) {
    Enqueue(std::move(changes));
    return CommitQueued();
}

bool PreferenceWriter::WriteLast(PreferenceChanges changes) {
    Enqueue(std::move(changes));
    return CommitQueued(true);
}

void PreferenceWriter::Work(std::stop_token stop) {
    std::unique_lock lock(_queueMutex);
    // Gives false only when a stop is requested and nothing is due, so a write already due is
    // still made.
    while (_wake.wait(lock, stop, [this] { return _due; })) {
        _due = false;
        // CommitQueued takes this mutex itself, and callers must be able to queue during a slow
        // commit.
        lock.unlock();
        CommitQueued();
        lock.lock();
    }
}

void PreferenceWriter::Enqueue(PreferenceChanges changes) {
    const std::lock_guard lock(_queueMutex);
    // A merge keeps the receiver's value of a key that both have, so the newer changes receive.
    changes.merge(_queued);
    _queued = std::move(changes);
}

bool PreferenceWriter::CommitQueued(bool last) {
    const std::lock_guard storeLock(_storeMutex);
    PreferenceChanges batch;
    {
        const std::lock_guard lock(_queueMutex);
        batch.swap(_queued);
    }
    // Nothing is left to store: the store lock has waited out any commit in progress, and a
    // refused batch would be back in the queue.
    if (batch.empty()) return true;

    const Status status = _store.Commit(batch);
    if (status) {
        if (std::exchange(_failing, false)) Log::Info("Progress is being saved again.");
        return true;
    }
    // The earlier report promised another try, which the end of the run no longer gives.
    if (last) {
        Log::Error("The latest progress is lost: it cannot be saved ({}) and the game is quitting.", status.Error());
        return false;
    }
    if (!std::exchange(_failing, true)) {
        Log::Error("Progress cannot be saved ({}). The game plays on and keeps trying.", status.Error());
    }
    const std::lock_guard lock(_queueMutex);
    // Keys queued during the commit keep their newer value: if the batch held 5 and the queue now
    // holds 7, the 7 stays.
    _queued.merge(batch);
    return false;
}
