#pragma once

#include <chrono>

namespace DateTimeExtension {

/// Whether `current` lies on a later calendar day than `compare`, whatever their times of day.
inline bool IsDayAfter(std::chrono::local_seconds current, std::chrono::local_seconds compare) {
    return std::chrono::floor<std::chrono::days>(compare) < std::chrono::floor<std::chrono::days>(current);
}

}  // namespace DateTimeExtension
