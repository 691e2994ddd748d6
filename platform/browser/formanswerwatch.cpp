// SPDX-License-Identifier: MIT
#include "platform/browser/formanswerwatch.h"

#include <QWebEngineHistory>
#include <QWebEnginePage>

void TFormAnswerWatch::LoadStarted() { FRequestMethod.clear(); }

void TFormAnswerWatch::MainFrameRequest(const QString &method) { FRequestMethod = method; }

void TFormAnswerWatch::LoadEnded() {
  // A load that showed a page made a history entry, or showed an entry anew: either way the
  // runtime stamps the entry with the time. A load that failed or stopped before its page came
  // leaves the page there was, and with it what that page came from.
  QWebEngineHistory *history = FPage->history();
  const int index = history->currentItemIndex();
  const QDateTime shown = history->currentItem().lastVisited();
  if (index == FEntryIndex && shown == FEntryShown)
    return;
  FEntryIndex = index;
  FEntryShown = shown;
  ++FShown;
  // Without a request the document stayed (a fragment, history.pushState), and so did its form.
  if (!FRequestMethod.isEmpty())
    FFormAnswer = FRequestMethod != QLatin1String("GET");
}
