// SPDX-License-Identifier: MIT
#include "window/loadfailures/loadfailures.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/browser/neterror.h"
#include "platform/callbacks/request.h"
#include "window/controls/statusbar.h"
#include "window/loadfailures/certificatefailurepage.h"
#include "window/loadfailures/loadfailurepage.h"
#include "window/loadfailures/networkwatch.h"

#include <QLineEdit>
#include <QTimer>

#include <utility>

TLoadFailures::TLoadFailures(TBrowserControl *crm, TStatusBar *statusBar, QLineEdit *edAddress)
    : FCrm(crm), FStatusBar(statusBar), FAddress(edAddress), FRetryTimer(new QTimer(this)) {
  FRetryTimer->setSingleShot(true);
  connect(FRetryTimer, &QTimer::timeout, this, &TLoadFailures::RetryLoad);
  connect(new TNetworkWatch(this), &TNetworkWatch::NetworkBack, this, &TLoadFailures::NetworkBack);
  connect(crm, &TBrowserControl::OnBeforeResourceLoad, this,
          &TLoadFailures::crmNoteMainFrameMethod);
  connect(crm, &TBrowserControl::OnLoadStart, this, &TLoadFailures::crmLoadStart);
  connect(crm, &TBrowserControl::OnLoadError, this, &TLoadFailures::crmLoadError);
  connect(crm, &TBrowserControl::OnCertificateError, this, &TLoadFailures::crmCertificateError);
  connect(crm, &TBrowserControl::OnLoadEnd, this, &TLoadFailures::crmLoadEnd);
}

void TLoadFailures::crmNoteMainFrameMethod(IBrowser *browser, IFrame *, IRequest *request, bool &) {
  if (FCrm->ShowsBrowser(browser) && request->IsMainFrame())
    FMainFrameMethod = request->GetMethod();
}

void TLoadFailures::crmLoadStart(IBrowser *browser, IFrame *) {
  if (!FCrm->ShowsBrowser(browser))
    return;
  FLoadFailed = false;
  if (std::exchange(FRetrying, false))
    return;
  // Any other load replaces the failed one: it is no longer tried, and its words go.
  FRetryTimer->stop();
  FRetrySchedule.Reset();
  if (!std::exchange(FFailedUrl, QString()).isEmpty())
    FStatusBar->SetSimpleText(QString());
}

void TLoadFailures::crmLoadError(IBrowser *browser, IFrame *, int errorCode,
                                 const QString &errorText, const QString &failedUrl) {
  if (!FCrm->ShowsBrowser(browser) || errorCode == NetError::Aborted)
    return;
  NoteFailedLoad(failedUrl);
  TLoadFailure failure{failedUrl, errorCode, errorText, false, {}};
  if (IsNetworkFailure(errorCode)) {
    failure.FormNotResent = FFailedForm;
    if (!failure.FormNotResent) {
      const int delay = FRetrySchedule.NextDelayMs();
      FRetryTimer->start(delay);
      failure.RetryAt = QDateTime::currentDateTime().addMSecs(delay);
    }
  }
  FCrm->ShowProgramPage(LoadFailurePage(failure));
  FStatusBar->SetSimpleText(LoadFailureStatusText(failure));
  // The engine keeps the page it had; the box keeps the address that failed, to try or mend.
  FAddress->setText(failedUrl);
}

void TLoadFailures::crmCertificateError(IBrowser *browser, IFrame *,
                                        const TCertificateError &error) {
  if (!FCrm->ShowsBrowser(browser))
    return;
  // Waiting mends no certificate: the window does not try again by itself, but reload does.
  NoteFailedLoad(error.Url);
  FCrm->ShowProgramPage(CertificateFailurePage(error));
  FStatusBar->SetSimpleText(CertificateFailureStatusText(error));
  FAddress->setText(error.Url);
}

void TLoadFailures::NoteFailedLoad(const QString &failedUrl) {
  FLoadFailed = true;
  if (failedUrl != FFailedUrl)
    FRetrySchedule.Reset();
  FFailedUrl = failedUrl;
  // A form's data may have reached the server before the connection broke: only the person may
  // send it again.
  FFailedForm = FMainFrameMethod != QLatin1String("GET");
}

void TLoadFailures::crmLoadEnd(IBrowser *browser, IFrame *, int) {
  if (!FCrm->ShowsBrowser(browser) || FLoadFailed || FFailedUrl.isEmpty())
    return;
  // Back: the failure's words go with it.
  FRetrySchedule.Reset();
  FFailedUrl.clear();
  FStatusBar->SetSimpleText(QString());
}

void TLoadFailures::RetryLoad() {
  IBrowser *browser = FCrm->Browser();
  if (!browser)
    return;
  FRetryTimer->stop();
  // A failed load is not in the history: it is loaded anew.
  FRetrying = true;
  // The failure's page stays until the attempt has an outcome.
  FCrm->LoadBehindProgramPage(FFailedUrl);
}

void TLoadFailures::NetworkBack() {
  if (FRetryTimer->isActive())
    RetryLoad();
}

bool TLoadFailures::ReloadRetries() const { return !FFailedUrl.isEmpty() && !FFailedForm; }
