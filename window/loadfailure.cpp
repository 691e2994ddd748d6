// SPDX-License-Identifier: MIT
#include "window/mainform.h"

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

void TMainForm::BindLoadFailures() {
  FRetryTimer = new QTimer(this);
  FRetryTimer->setSingleShot(true);
  connect(FRetryTimer, &QTimer::timeout, this, &TMainForm::RetryLoad);
  connect(new TNetworkWatch(this), &TNetworkWatch::NetworkBack, this, &TMainForm::NetworkBack);
  connect(crm, &TBrowserControl::OnBeforeResourceLoad, this, &TMainForm::crmNoteMainFrameMethod);
  connect(crm, &TBrowserControl::OnLoadStart, this, &TMainForm::crmLoadStartRetry);
  connect(crm, &TBrowserControl::OnLoadError, this, &TMainForm::crmLoadError);
  connect(crm, &TBrowserControl::OnCertificateError, this, &TMainForm::crmCertificateError);
  connect(crm, &TBrowserControl::OnLoadEnd, this, &TMainForm::crmLoadEndRetry);
}

void TMainForm::crmNoteMainFrameMethod(IBrowser *browser, IFrame *, IRequest *request, bool &) {
  if (IsMainBrowser(browser) && request->IsMainFrame())
    FMainFrameMethod = request->GetMethod();
}

void TMainForm::crmLoadStartRetry(IBrowser *browser, IFrame *) {
  if (!IsMainBrowser(browser))
    return;
  FLoadFailed = false;
  if (std::exchange(FRetrying, false))
    return;
  // Any other load replaces the failed one: it is no longer tried, and its words go.
  FRetryTimer->stop();
  FRetrySchedule.Reset();
  if (!std::exchange(FFailedUrl, QString()).isEmpty())
    StatusBar->SetSimpleText(QString());
}

void TMainForm::crmLoadError(IBrowser *browser, IFrame *, int errorCode, const QString &errorText,
                             const QString &failedUrl) {
  if (!IsMainBrowser(browser) || errorCode == NetError::Aborted)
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
  crm->ShowProgramPage(LoadFailurePage(failure));
  StatusBar->SetSimpleText(LoadFailureStatusText(failure));
  // The engine keeps the page it had; the box keeps the address that failed, to try or mend.
  edAddress->setText(failedUrl);
}

void TMainForm::crmCertificateError(IBrowser *browser, IFrame *, const TCertificateError &error) {
  if (!IsMainBrowser(browser))
    return;
  // Waiting mends no certificate: the window does not try again by itself, but reload does.
  NoteFailedLoad(error.Url);
  crm->ShowProgramPage(CertificateFailurePage(error));
  StatusBar->SetSimpleText(CertificateFailureStatusText(error));
  edAddress->setText(error.Url);
}

void TMainForm::NoteFailedLoad(const QString &failedUrl) {
  FLoadFailed = true;
  if (failedUrl != FFailedUrl)
    FRetrySchedule.Reset();
  FFailedUrl = failedUrl;
  // A form's data may have reached the server before the connection broke: only the person may
  // send it again.
  FFailedForm = FMainFrameMethod != QLatin1String("GET");
}

void TMainForm::crmLoadEndRetry(IBrowser *browser, IFrame *, int) {
  if (!IsMainBrowser(browser) || FLoadFailed || FFailedUrl.isEmpty())
    return;
  // Back: the failure's words go with it.
  FRetrySchedule.Reset();
  FFailedUrl.clear();
  StatusBar->SetSimpleText(QString());
}

void TMainForm::RetryLoad() {
  IBrowser *browser = crm->Browser();
  if (!browser)
    return;
  FRetryTimer->stop();
  // A failed load is not in the history: it is loaded anew.
  FRetrying = true;
  // The failure's page stays until the attempt has an outcome.
  crm->LoadBehindProgramPage(FFailedUrl);
}

void TMainForm::NetworkBack() {
  if (FRetryTimer->isActive())
    RetryLoad();
}

bool TMainForm::ReloadRetries() const { return !FFailedUrl.isEmpty() && !FFailedForm; }
