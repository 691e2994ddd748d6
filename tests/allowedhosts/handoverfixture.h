// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/httpserver.h"
#include "tests/support/windowfixture.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The main window, a local HTTP server that every host name resolves to, and a stand-in for the
// desktop's xdg-open first on PATH that records every address handed to the default browser.
class HandoverFixture : public QObject {
  Q_OBJECT

protected:
  // Before the first address is handed over: the desktop looks for its opener only once.
  bool InstallStandIn();
  // A new record, server and window for a test; false when the window did not open.
  bool SetUpWindowAndRecord();
  void TearDownWindow();

  // An address of the test server under host; path starts with "/".
  QString HostUrl(const QString &host, const QString &path) const;
  // Serves a page titled "start" at /start whose link (with linkAttributes) and form go to target.
  void ServeStartPage(const QString &target, const QString &linkAttributes = {});
  // Loads the start page from host and marks its document, so that a reload shows; false when it
  // did not load.
  bool OpenStartPage(const QString &host);
  // Clicks the start page's link as a user would.
  void ClickLink();
  // The addresses handed over since the record began. The test then hands over one address
  // itself and waits for it, so that whatever the program handed over before is in.
  QStringList HandedOver();
  // What differs from the start page opened from host, settled: same document, address, caption,
  // not loading, reload button ready. Empty when nothing does.
  QString StartPageChanges(const QString &host);

  WindowFixture FWindow;
  std::unique_ptr<TestHttpServer> FServer;

private:
  QStringList Recorded() const;

  QTemporaryDir FStandInDirectory;
  QString FRecord;
  int FOwnHandovers = 0;
};
