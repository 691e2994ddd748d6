// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QPrinter;
class QWebEnginePage;

// The runtime's side of a browser: its DevTools address, zoom, printing, finding text and full
// screen.
class IBrowserHost : public QObject {
  Q_OBJECT
public:
  explicit IBrowserHost(QWebEnginePage *page);
  ~IBrowserHost() override;

  // Finds the http address of the DevTools front end for this browser's page on the runtime's
  // remote-debugging server and hands it to done, on the main thread, unless context is gone by
  // then. The address is empty when this program serves no DevTools (a build without them, or
  // the port is another program's) or when the page was not found, or did not answer in time.
  void GetDevToolsUrl(QObject *context, std::function<void(const QString &)> done);

  // Zoom levels: factor = 1.2^level.
  double GetZoomLevel() const;
  void SetZoomLevel(double level);

  // Prints the page on printer, set up by the caller, then calls done on the main thread unless
  // context is gone by then. The runtime prints one job at a time: printer must outlive the job.
  void Print(QPrinter *printer, QObject *context, std::function<void()> done);

  // Finds searchText in the page, case-insensitively, and highlights every match: the next match
  // after the active one (the previous one, when not forward) if searchText is what this page
  // was last searched for, else the first of a new search. FindResult answers it, unless a later
  // Find or StopFinding comes first. An empty searchText stops finding.
  void Find(const QString &searchText, bool forward);
  // Ends the search: the highlight goes, the active match stays selected, and no answer of an
  // earlier Find arrives any more.
  void StopFinding();

  // Leaves the page's full screen; the page's browser control reports it.
  void ExitFullScreen();

signals:
  // The answer to the latest Find: count matches in the page, the active one numbered from 1.
  void FindResult(int count, int activeMatchOrdinal);

private:
  QWebEnginePage *FPage;
  QString FDevToolsMark;
  // Numbers the searches; only the latest one's answer counts.
  int FFindRequest = 0;
};
