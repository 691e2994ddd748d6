// SPDX-License-Identifier: MIT
#pragma once

#include "platform/browser/terminationstatus.h"

#include <QtGlobal>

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
