#pragma once

#include <functional>

/// Calls at the start of the next frame, even while the engine is frozen. This is how a service that has its answer
/// at hand still gives it later, as a remote one would.
void CallNextFrame(std::function<void()> callback);
