#include "window/processendpage.h"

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

QString AsSentence(const QString &clause) {
  return clause.left(1).toUpper() + clause.mid(1) + u'.';
}

} // namespace

QString ProcessEndStatusText(const TProcessEnd &end) {
  return QStringLiteral("%1 while it showed %2; %3.").arg(WhatHappened(end), end.Url, end.Remedy);
}

QString ProcessEndPage(const TProcessEnd &end) {
  return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                        "<style>body{font-family:sans-serif;margin:2em;color:#333}"
                        "p.address{font-family:monospace;word-break:break-all}</style></head>"
                        "<body><h1>%1</h1><p>It showed this address:</p>"
                        "<p class=\"address\">%2</p><p>%3</p></body></html>")
      .arg(WhatHappened(end).toHtmlEscaped(), end.Url.toHtmlEscaped(),
           AsSentence(end.Remedy).toHtmlEscaped());
}
