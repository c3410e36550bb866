/*
 * Counts the heap calls of each thread by standing in for malloc, calloc and realloc and passing
 * each call on to the C library, unless AddressSanitizer is in the build. FrameStats reads the
 * counter before and after a piece of work and keeps the difference, and Quantile picks from the
 * recorded times.
 */
#include "playtest/frame_stats.h"

#include <algorithm>
#include <cstdlib>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// Counted below operator new, so that the libraries' own calls count too. AddressSanitizer needs these for itself.
#ifndef __SANITIZE_ADDRESS__
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(memory, size);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
#endif

std::int64_t FrameStats::AllocationsOnThisThread() { return allocations; }

double FrameStats::Quantile(std::vector<float> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // The rank is rounded down: four values and a share of 0.5 give index 1, the lower of the
    // middle two. The share must lie between 0 and 1.
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}
