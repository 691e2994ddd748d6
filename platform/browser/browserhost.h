// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QPrinter;
class QWebEnginePage;

// The runtime's side of a browser: its DevTools address, zoom and printing.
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

private:
  QWebEnginePage *FPage;
  QString FDevToolsMark;
};
