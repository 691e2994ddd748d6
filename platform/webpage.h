#pragma once

#include <QWebEnginePage>

// The page every browser of the program shows, in the program's one profile.
class TWebPage : public QWebEnginePage {
  Q_OBJECT
public:
  explicit TWebPage(QObject *parent);

protected:
  // The runtime's log is off: page console output goes nowhere.
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int,
                                const QString &) override {}
};
