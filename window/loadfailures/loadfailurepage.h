// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>

// A main-frame load that failed before the server sent a page.
struct TLoadFailure {
  QString Url;
  int ErrorCode;      // the engine's network error
  QString ErrorText;  // the engine's name for it
  bool FormNotResent; // a form's data that the window does not send again by itself
  QDateTime RetryAt;  // when the window tries again; invalid: it does not by itself
};

// Whether a load that failed with errorCode may succeed later without anything changing here:
// the network, the name service, a proxy or the server was away.
bool IsNetworkFailure(int errorCode);
// One line for the status bar.
QString LoadFailureStatusText(const TLoadFailure &failure);
// A page of the program's own that says the same.
QString LoadFailurePage(const TLoadFailure &failure);
