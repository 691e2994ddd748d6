// SPDX-License-Identifier: MIT
#include "platform/browser/terminationwatch.h"

#include <QFile>
#include <QWebEnginePage>

namespace {

// The number of processes the kernel's out-of-memory killer has ended since boot; -1 when the
// kernel does not say.
qint64 KernelOomKillCount() {
  QFile vmstat(QStringLiteral("/proc/vmstat"));
  if (!vmstat.open(QIODevice::ReadOnly))
    return -1;
  while (!vmstat.atEnd()) {
    const QList<QByteArray> fields = vmstat.readLine().simplified().split(' ');
    if (fields.size() == 2 && fields[0] == "oom_kill")
      return fields[1].toLongLong();
  }
  return -1;
}

} // namespace

void TTerminationWatch::ProcessStarted() { FOomKillsAtProcessStart = KernelOomKillCount(); }

TTerminationStatus TTerminationWatch::StatusOf(int runtimeStatus) const {
  switch (runtimeStatus) {
  case QWebEnginePage::KilledTerminationStatus:
    return FOomKillsAtProcessStart >= 0 && KernelOomKillCount() > FOomKillsAtProcessStart
               ? TS_PROCESS_OOM
               : TS_PROCESS_WAS_KILLED;
  case QWebEnginePage::CrashedTerminationStatus:
    return TS_PROCESS_CRASHED;
  default:
    return TS_ABNORMAL_TERMINATION;
  }
}
