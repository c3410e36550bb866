/*
 * Holds callbacks until the next Input phase, then runs them in the order they were added.
 */
#include "engine/online/next_frame.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace {

struct NextFrameCalls final : FrameSystem {
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input) return;
        // The list is emptied first, so a callback that calls CallNextFrame waits for the
        // following Input phase and does not disturb this loop.
        for (const auto& callback : std::exchange(waiting, {})) RunGuarded(callback);
    }

    std::vector<std::function<void()>> waiting;
};

}  // namespace

void CallNextFrame(std::function<void()> callback) {
    RunState<NextFrameCalls>().waiting.push_back(std::move(callback));
}
