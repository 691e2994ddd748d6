// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class TStatusBar;

// Says in the status bar when secure pages went on without the company's certificates: the
// system's certificate modules had not loaded in time.
class TSystemCertificates : public QObject {
  Q_OBJECT
public:
  explicit TSystemCertificates(TStatusBar *statusBar);

private:
  void NotLoadedInTime(bool tokensOnly);

  TStatusBar *FStatusBar;
};
