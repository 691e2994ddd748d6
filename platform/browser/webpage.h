// SPDX-License-Identifier: MIT
#pragma once

#include <QWebEnginePage>

class TProcessMessageChannel;

// The page every browser of the program shows, in the program's one profile.
class TWebPage : public QWebEnginePage {
  Q_OBJECT
public:
  explicit TWebPage(QObject *parent);

  // The channel to the page's render side.
  TProcessMessageChannel *ProcessMessages() const { return FProcessMessages; }

protected:
  // The runtime's log is off: page console output goes nowhere.
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int,
                                const QString &) override {}

private:
  TProcessMessageChannel *FProcessMessages;
};
