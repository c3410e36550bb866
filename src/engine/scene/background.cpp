/*
 * Runs jobs on threads of their own and calls back on the main thread. A job's thread raises its
 * finished flag last; the Input phase polls the flags, removes finished jobs and calls their
 * callbacks. No lock guards the list, so Run and IsBusy belong on the main thread.
 */
#include "engine/scene/background.h"

#include <atomic>
#include <list>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace {

class Workers final : public FrameSystem {
public:
    // Asks all of them to stop before the list joins them one by one, so that they wind down
    // together.
    ~Workers() override {
        for (Job& job : _jobs) job.thread.request_stop();
    }

    void Start(std::function<void(std::stop_token)> work, std::function<void()> done) {
        // The thread keeps a reference to its job, which holds because a list never moves its
        // elements.
        Job& job = _jobs.emplace_back();
        job.done = std::move(done);
        job.thread = std::jthread([&job, work = std::move(work)](const std::stop_token& stop) {
            RunGuarded([&] { work(stop); });
            job.finished = true;
        });
    }

    bool IsBusy() const { return !_jobs.empty(); }

private:
    struct Job {
        std::function<void()> done;
        std::atomic<bool> finished = false;
        std::jthread thread;  ///< Last, so that it is joined before the rest goes.
    };

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input) return;
        for (auto job = _jobs.begin(); job != _jobs.end();) {
            if (!job->finished) {
                ++job;
                continue;
            }
            // Taken out and erased first, so that the callback may start another job and no longer
            // counts itself as busy.
            const std::function<void()> done = std::move(job->done);
            job = _jobs.erase(job);
            if (done) RunGuarded(done);
        }
    }

    std::list<Job> _jobs;
};

}  // namespace

void Background::Run(std::function<void(std::stop_token)> work, std::function<void()> done) {
    RunState<Workers>().Start(std::move(work), std::move(done));
}

bool Background::IsBusy() { return RunState<Workers>().IsBusy(); }
