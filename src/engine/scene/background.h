#pragma once

#include <functional>
#include <stop_token>

/// Work that must not hold up a frame.
namespace Background {

/// Runs `work` on a thread of its own, then `done` on the main thread at the start of a frame. `work` touches no game
/// state and holds no Ref; it should return soon once the token asks it to, which happens when the run ends.
void Run(std::function<void(std::stop_token)> work, std::function<void()> done);

/// True while some `done` is still to be called.
bool IsBusy();

}  // namespace Background
