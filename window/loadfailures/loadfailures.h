// SPDX-License-Identifier: MIT
#pragma once

#include "window/loadfailures/retryschedule.h"

#include <QObject>
#include <QString>

class IBrowser;
class IFrame;
class IRequest;
class QLineEdit;
class QTimer;
class TBrowserControl;
class TStatusBar;
struct TCertificateError;

// A page that could not be reached says so, and comes back by itself when it can; one whose
// server's certificate is refused says what is wrong with it. The failed address stays in the
// address box, and reload tries it again.
class TLoadFailures : public QObject {
  Q_OBJECT
public:
  TLoadFailures(TBrowserControl *crm, TStatusBar *statusBar, QLineEdit *edAddress);

  // Reload tries a failed address again, which the history does not hold.
  bool ReloadRetries() const;
  void RetryLoad();

private:
  void crmNoteMainFrameMethod(IBrowser *browser, IFrame *frame, IRequest *request, bool &Result);
  void crmLoadStart(IBrowser *browser, IFrame *frame);
  void crmLoadError(IBrowser *browser, IFrame *frame, int errorCode, const QString &errorText,
                    const QString &failedUrl);
  void crmCertificateError(IBrowser *browser, IFrame *frame, const TCertificateError &error);
  // The failed address, which reload tries again.
  void NoteFailedLoad(const QString &failedUrl);
  void crmLoadEnd(IBrowser *browser, IFrame *frame, int httpStatusCode);
  void NetworkBack();

  TBrowserControl *FCrm;
  TStatusBar *FStatusBar;
  QLineEdit *FAddress;
  // The failed load that the window tries again, and when.
  QString FMainFrameMethod;
  QString FFailedUrl;
  bool FFailedForm = false;
  bool FLoadFailed = false;
  bool FRetrying = false;
  TRetrySchedule FRetrySchedule;
  QTimer *FRetryTimer;
};
