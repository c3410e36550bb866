#pragma once

namespace CrashReporter {

/// From now on, an exception that nothing catches is written to the journal before the program ends.
void ReportUncaughtExceptionsAsFatal();

}  // namespace CrashReporter
