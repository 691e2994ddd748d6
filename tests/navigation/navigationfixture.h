#pragma once

#include "tests/support/httpserver.h"
#include "window/mainform.h"

#include <QObject>

#include <memory>

class QWebEnginePage;

// A shown main window and a local HTTP server for its pages.
class NavigationFixture : public QObject {
  Q_OBJECT

protected:
  NavigationFixture();

  void SetUpWindow();
  void TearDownWindow();

  // Loads url into the main browser and waits for the main frame's load to end.
  void LoadAndWait(const QString &url);
  // The runtime's page of the main browser, to run page scripts from the test.
  QWebEnginePage *MainPage() const;
  int VisibleTopLevelWindows() const;

  std::unique_ptr<TMainForm> FForm;
  std::unique_ptr<TestHttpServer> FServer;
};
