/*
 * Appends each event to the journal as one JSON object, passing a size limit along with it.
 */
#include "engine/online/journal.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace {

constexpr std::size_t kMaxJournalBytes = 1 << 20;

struct JournalState {
    bool failureReported = false;
};

}  // namespace

void Journal::Record(std::string_view event, Json::Object parameters) {
    Json line;
    line.Set("event", event);
    line.Set("params", std::move(parameters));
    const Status written = Files::AppendLine(Engine::Current().DataFolder() / kFileName, line.Dump(), kMaxJournalBytes);
    // The exchange runs only after a failed write, so the first failure in a run is logged and
    // later ones stay silent.
    if (!written && !std::exchange(RunState<JournalState>().failureReported, true)) {
        Log::Warning("Events cannot be recorded: {}", written.Error());
    }
}
