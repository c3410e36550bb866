#pragma once

#include <string_view>

#include "engine/core/json.h"

/// Analytics, attribution and review requests end here, as lines of a file in the data folder. Nothing leaves the
/// machine.
namespace Journal {

inline constexpr std::string_view kFileName = "events.jsonl";

void Record(std::string_view event, Json::Object parameters = {});

}  // namespace Journal
