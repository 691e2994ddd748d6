// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/browser/urlparts.h"
#include "platform/callbacks/beforedownloadcallback.h"
#include "platform/callbacks/downloaditem.h"
#include "platform/callbacks/request.h"
#include "window/allowedhosts/allowedhosts.h"
#include "window/controls/action.h"
#include "window/controls/statusbar.h"
#include "window/downloads/downloadfailure.h"
#include "window/downloads/downloadname.h"
#include "window/loadfailures/loadfailures.h"
#include "window/pagequestions/pagequestions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QLocale>

namespace {

const QString HomeHost = QStringLiteral("home");
const QString PublicHost = QStringLiteral(QUILLMERE_HOME_HOST);

// Addresses that only pages of these schemes may open.
bool IsLocalScheme(const TUrlParts &parts) {
  return parts.scheme == QLatin1String("local") || parts.scheme == QLatin1String("file");
}

// Addresses whose host decides whether they may show in the window.
bool IsWebScheme(const TUrlParts &parts) {
  return parts.scheme == QLatin1String("http") || parts.scheme == QLatin1String("https");
}

} // namespace

void TMainForm::BindNavigation() {
  connect(actPrev, &QAction::triggered, this, &TMainForm::actPrevExecute);
  connect(actPrev, &TAction::Update, this, &TMainForm::actPrevUpdate);
  connect(actNext, &QAction::triggered, this, &TMainForm::actNextExecute);
  connect(actNext, &TAction::Update, this, &TMainForm::actNextUpdate);
  connect(actHome, &QAction::triggered, this, &TMainForm::actHomeExecute);
  connect(actHome, &TAction::Update, this, &TMainForm::actHomeUpdate);
  connect(actReload, &QAction::triggered, this, &TMainForm::actReloadExecute);
  connect(actReload, &TAction::Update, this, &TMainForm::actReloadUpdate);
  connect(actGoTo, &QAction::triggered, this, &TMainForm::actGoToExecute);
  connect(edAddress, &QLineEdit::returnPressed, this, &TMainForm::edAddressReturnPressed);
  connect(crm, &TBrowserControl::OnAddressChange, this, &TMainForm::crmAddressChange);
  connect(crm, &TBrowserControl::OnTitleChange, this, &TMainForm::crmTitleChange);
  connect(crm, &TBrowserControl::OnStatusMessage, this, &TMainForm::crmStatusMessage);
  connect(crm, &TBrowserControl::OnLoadStart, this, &TMainForm::crmLoadStart);
  connect(crm, &TBrowserControl::OnLoadEnd, this, &TMainForm::crmLoadEnd);
  connect(crm, &TBrowserControl::OnAfterCreated, this, &TMainForm::NavigationStateChange);
  connect(crm, &TBrowserControl::OnAddressChange, this, &TMainForm::NavigationStateChange);
  connect(crm, &TBrowserControl::OnNavigationStateChange, this, &TMainForm::NavigationStateChange);
  // Until the browser exists, only its absence counts.
  NavigationStateChange();
  connect(crm, &TBrowserControl::OnBeforePopup, this, &TMainForm::crmBeforePopup);
  connect(crm, &TBrowserControl::OnBeforeBrowse, this, &TMainForm::crmBeforeBrowse);
  connect(crm, &TBrowserControl::OnBeforeResourceLoad, this, &TMainForm::crmBeforeResourceLoad);
  connect(crm, &TBrowserControl::OnBeforeDownload, this, &TMainForm::crmBeforeDownload);
  connect(crm, &TBrowserControl::OnDownloadUpdated, this, &TMainForm::crmDownloadUpdated);
}

void TMainForm::NavigationStateChange() {
  actPrevUpdate();
  actNextUpdate();
  actHomeUpdate();
  actReloadUpdate();
}

void TMainForm::actPrevExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GoBack();
}

void TMainForm::actPrevUpdate() {
  IBrowser *browser = crm->Browser();
  actPrev->setEnabled(browser && browser->CanGoBack());
}

void TMainForm::actNextExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GoForward();
}

void TMainForm::actNextUpdate() {
  IBrowser *browser = crm->Browser();
  actNext->setEnabled(browser && browser->CanGoForward());
}

void TMainForm::actHomeExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GetMainFrame()->LoadUrl(crm->DefaultUrl());
}

void TMainForm::actHomeUpdate() { actHome->setEnabled(crm->Browser() != nullptr); }

void TMainForm::actReloadExecute() {
  IBrowser *browser = crm->Browser();
  if (!browser)
    return;
  if (FLoading)
    browser->StopLoad();
  else if (FLoadFailures->ReloadRetries())
    FLoadFailures->RetryLoad();
  else
    crm->Reload();
}

void TMainForm::actReloadUpdate() {
  actReload->setText(FLoading ? QStringLiteral("X") : QStringLiteral("R"));
  if (FLoading)
    actReload->SetSpoken(QStringLiteral("Stop"), QStringLiteral("Stop loading the page"));
  else
    actReload->SetSpoken(QStringLiteral("Reload"), QStringLiteral("Load the page again"));
  actReload->setEnabled(crm->Browser() != nullptr);
}

void TMainForm::actGoToExecute() {
  if (IBrowser *browser = crm->Browser())
    browser->GetMainFrame()->LoadUrl(edAddress->text());
}

void TMainForm::edAddressReturnPressed() {
  if (IBrowser *browser = crm->Browser())
    browser->GetMainFrame()->LoadUrl(edAddress->text());
}

void TMainForm::crmAddressChange(IBrowser *browser, IFrame *, const QString &url) {
  if (crm->ShowsBrowser(browser))
    edAddress->setText(url);
}

void TMainForm::crmTitleChange(IBrowser *browser, const QString &title) {
  if (crm->ShowsBrowser(browser))
    setWindowTitle(title);
}

void TMainForm::crmStatusMessage(IBrowser *, const QString &value) {
  StatusBar->SetSimpleText(value);
}

// The navigation commands follow the loading state, which is set first.
void TMainForm::crmLoadStart(IBrowser *browser, IFrame *) {
  if (crm->ShowsBrowser(browser))
    FLoading = true;
  NavigationStateChange();
}

void TMainForm::crmLoadEnd(IBrowser *browser, IFrame *, int) {
  if (crm->ShowsBrowser(browser))
    FLoading = false;
  NavigationStateChange();
}

void TMainForm::crmBeforePopup(IBrowser *, IFrame *frame, const QString &targetUrl) {
  // Loading the target from here would walk around the runtime's rule that only local pages
  // may open local and file addresses.
  TUrlParts target;
  TUrlParts opener;
  if (ParseUrl(targetUrl, target) &&
      (!IsLocalScheme(target) || (ParseUrl(frame->GetUrl(), opener) && IsLocalScheme(opener))))
    crm->Load(targetUrl);
}

void TMainForm::crmBeforeBrowse(IBrowser *browser, IFrame *, const QString &url, bool &Result) {
  TUrlParts parts;
  if (!crm->ShowsBrowser(browser) || !ParseUrl(url, parts) || !IsWebScheme(parts))
    return;
  // Requests for "home" go to the home host, which is always allowed.
  if (parts.host == HomeHost || AllowedHosts::Allows(parts.host))
    return;
  Result = true;
  // Outside the runtime's decision, which waits for this handler.
  QMetaObject::invokeMethod(
      this, [this, url] { OpenInDefaultBrowser(url); }, Qt::QueuedConnection);
}

void TMainForm::OpenInDefaultBrowser(const QString &url) {
  if (QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode)))
    StatusBar->SetSimpleText(url + QStringLiteral(" was opened in the default browser"));
  else
    StatusBar->SetSimpleText(QStringLiteral("The default browser could not open ") + url);
  // A typed address that went elsewhere gives way to the page the window still shows.
  if (IBrowser *browser = crm->Browser())
    edAddress->setText(browser->GetMainFrame()->GetUrl());
}

void TMainForm::crmBeforeResourceLoad(IBrowser *, IFrame *, IRequest *request, bool &) {
  TUrlParts parts;
  if (!ParseUrl(request->GetUrl(), parts))
    return;
  if (parts.host != HomeHost)
    return;
  parts.host = PublicHost;
  request->SetUrl(CreateUrl(parts));
}

void TMainForm::crmBeforeDownload(IBrowser *, IDownloadItem *, const QString &suggestedName,
                                  IBeforeDownloadCallback *callback) {
  const QString directory = QCoreApplication::applicationDirPath() + QDir::separator();
  callback->Cont(directory + BareFileName(suggestedName), true);
}

void TMainForm::crmDownloadUpdated(IBrowser *, IDownloadItem *downloadItem) {
  if (downloadItem->IsInterrupted())
    StatusBar->SetSimpleText(
        QStringLiteral("The download of %1 failed: %2.")
            .arg(downloadItem->GetFileName(), DownloadFailureText(*downloadItem)));
  else if (!downloadItem->IsInProgress())
    StatusBar->SetSimpleText(QString());
  else if (const int percent = downloadItem->GetPercentComplete(); percent >= 0)
    StatusBar->SetSimpleText(QString::number(percent) + u'%');
  else
    StatusBar->SetSimpleText(QLocale::system().toString(downloadItem->GetReceivedBytes()) +
                             QStringLiteral(" bytes"));
}

void TMainForm::FormCloseQuery(bool &CanClose) { CanClose = true; }

void TMainForm::closeEvent(QCloseEvent *event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  event->setAccepted(canClose);
  if (canClose)
    FPageQuestions->DenyOpenQuestions();
}

void TMainForm::PageProcessEnded() {
  FLoading = false;
  NavigationStateChange();
}

void TMainForm::PaneProcessEnded() { FDevToolLoaded = false; }
