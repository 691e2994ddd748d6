#pragma once

#include <QtGlobal>

// How a render process ended, when it did not end normally.
enum TTerminationStatus {
  TS_ABNORMAL_TERMINATION, // it exited with a non-zero code
  TS_PROCESS_WAS_KILLED,   // a signal from outside ended it
  TS_PROCESS_CRASHED,      // a fault of its own ended it
  TS_PROCESS_OOM,          // the kernel's out-of-memory killer ended it
};

// Tells the out-of-memory killer's kills from others. The runtime cannot: a kill while that
// killer's count rose since the process started is taken for it.
class TTerminationWatch {
public:
  // A render process has started.
  void ProcessStarted();
  // The runtime's own status (QWebEnginePage::RenderProcessTerminationStatus, not normal).
  TTerminationStatus StatusOf(int runtimeStatus) const;

private:
  qint64 FOomKillsAtProcessStart = -1;
};
