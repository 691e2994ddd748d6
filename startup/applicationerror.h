// SPDX-License-Identifier: MIT
#pragma once

class QString;

// Ends the process after a start-up failure: the "Application Error" report goes to standard
// error and, where a display is open, into a message box; the exit code is 1.
[[noreturn]] void ReportApplicationError(const char *errorClass, const QString &message);

// While start-up runs, a fatal message of the toolkit or the runtime (no display, missing
// runtime resources) ends the process through ReportApplicationError instead of an abort.
void WatchStartupFailures(bool watching);
