/*
 * Installs a terminate handler that journals the reason for a crash and then aborts.
 */
#include "engine/online/crash_reporter.h"

#include <cstdlib>
#include <exception>

#include "engine/online/journal.h"
#include "engine/scene/engine.h"

namespace {

std::string DescribeCurrentException() {
    try {
        // Rethrowing is how the exception's type, and so its message, is recovered from the
        // pointer.
        if (const std::exception_ptr failure = std::current_exception()) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
    return "no exception";
}

}  // namespace

void CrashReporter::ReportUncaughtExceptionsAsFatal() {
    std::set_terminate([] {
        // Journal::Record needs the current engine for its data folder, so without one nothing is
        // written.
        if (Engine::Exists()) Journal::Record("crash", {{"fatal", true}, {"reason", DescribeCurrentException()}});
        std::abort();
    });
}
