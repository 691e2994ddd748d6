// SPDX-License-Identifier: MIT
#include "window/processend/processendpage.h"

#include "window/programpages/programpage.h"

namespace {

QString WhatHappened(const TProcessEnd &end) {
  switch (end.Status) {
  case TS_PROCESS_CRASHED:
    return end.Subject + QStringLiteral(" crashed");
  case TS_PROCESS_WAS_KILLED:
    return end.Subject + QStringLiteral(" was killed");
  case TS_PROCESS_OOM:
    return end.Subject + QStringLiteral(" ran out of memory");
  case TS_ABNORMAL_TERMINATION:
    break;
  }
  return end.Subject + QStringLiteral(" ended unexpectedly");
}

} // namespace

QString ProcessEndStatusText(const TProcessEnd &end) {
  return QStringLiteral("%1 while it showed %2; %3.").arg(WhatHappened(end), end.Url, end.Remedy);
}

QString ProcessEndPage(const TProcessEnd &end) {
  return ProgramPage(WhatHappened(end), end.Url, {AsSentence(end.Remedy)},
                     QStringLiteral("It showed this address:"));
}
