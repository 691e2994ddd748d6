// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>

class QWebEnginePage;

// Whether the page a browser shows was the answer to a form (a POST): loading it again sends the
// form again, without a word from the runtime. The runtime's history does not say how a page was
// asked for, so the watch notes the method of the main frame's request that each shown page came
// from.
class TFormAnswerWatch {
public:
  explicit TFormAnswerWatch(QWebEnginePage *page) : FPage(page) {}

  void LoadStarted();
  // The request for the main frame's document, at each step of its redirects.
  void MainFrameRequest(const QString &method);
  // A load of the main frame ended, whatever became of it.
  void LoadEnded();

  bool ShowsFormAnswer() const { return FFormAnswer; }
  // Changes whenever a page shows, another or the same one anew.
  int Shown() const { return FShown; }

private:
  QWebEnginePage *FPage;
  // The method of the latest load's request; empty while it has made none.
  QString FRequestMethod;
  // The history entry that showed last: where it is in the history, and when it showed.
  int FEntryIndex = -1;
  QDateTime FEntryShown;
  bool FFormAnswer = false;
  int FShown = 0;
};
