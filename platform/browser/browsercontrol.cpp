// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"

#include "platform/browser/browser.h"
#include "platform/browser/requestinterceptor.h"
#include "platform/browser/webpage.h"
#include "platform/callbacks/authcallback.h"
#include "platform/callbacks/beforedownloadcallback.h"
#include "platform/callbacks/clientcertificatecallback.h"
#include "platform/callbacks/downloaditem.h"
#include "platform/callbacks/filedialogcallback.h"
#include "platform/renderbridge/processmessagechannel.h"
#include "platform/runtime/notificationpresenter.h"
#include "platform/runtime/runtime.h"
#include "platform/scheme/generatedpages.h"

#include <QAction>
#include <QAuthenticator>
#include <QDir>
#include <QFileInfo>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QWebEngineCertificateError>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

TBrowserControl::TBrowserControl(QWidget *parent)
    : QWidget(parent), FLayers(new QStackedLayout(this)) {
  FLayers->setContentsMargins(0, 0, 0, 0);
}

TBrowserControl::~TBrowserControl() {
  // Pages go before the views that show them; their processes end with them, which is no event.
  if (FPage)
    FPage->disconnect(this);
  CancelDownloads();
  FBrowser.reset();
  delete FPage;
  delete FProgramPage;
}

int TBrowserControl::BrowserId() const { return FBrowser ? FBrowser->GetIdentifier() : 0; }

void TBrowserControl::Load(const QString &url) {
  CreateBrowser();
  FBrowser->GetMainFrame()->LoadUrl(url);
}

void TBrowserControl::ShowDevToolsOf(TBrowserControl *inspected) {
  if (!inspected->FPage)
    return;
  CreateBrowser();
  inspected->FPage->setDevToolsPage(FPage);
}

void TBrowserControl::ShowProgramPage(const QString &html) {
  if (!FProgramPageView) {
    FProgramPageView = new QWebEngineView(this);
    FProgramPage = new QWebEnginePage(Runtime::Profile(), nullptr);
    // The program's own pages are static: nothing in them needs script.
    FProgramPage->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    FProgramPageView->setPage(FProgramPage);
    FLayers->addWidget(FProgramPageView);
  }
  FProgramPage->load(GeneratedPages::Add(html));
  FLayers->setCurrentWidget(FProgramPageView);
}

void TBrowserControl::LoadBehindProgramPage(const QString &url) {
  CreateBrowser();
  FBehindProgramPage = FProgramPageView && FLayers->currentWidget() == FProgramPageView;
  FBrowser->GetMainFrame()->LoadUrl(url);
}

void TBrowserControl::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (!FBrowser) {
    CreateBrowser();
    FBrowser->GetMainFrame()->LoadUrl(FDefaultUrl);
  }
}

void TBrowserControl::CreateBrowser() {
  if (FBrowser)
    return;
  static int lastBrowserId = 0;
  FView = new QWebEngineView(this);
  FPage = new TWebPage(nullptr);
  FView->setPage(FPage);
  FLayers->addWidget(FView);
  setFocusProxy(FView);
  FBrowser = std::make_unique<IBrowser>(FPage, ++lastBrowserId);
  BindPageEvents();
  BindFindAndFullScreenEvents();
  BindRequestEvents();
  BindRenderProcessEvents();
  BindDownloadEvents();
  BindPromptEvents();
  emit OnAfterCreated(FBrowser.get());
}

void TBrowserControl::BindPageEvents() {
  IBrowser *browser = FBrowser.get();
  IFrame *frame = browser->GetMainFrame();
  connect(FPage, &QWebEnginePage::loadingChanged, this, &TBrowserControl::LoadingChanged);
  connect(FPage, &QWebEnginePage::urlChanged, this, [this, browser, frame](const QUrl &url) {
    emit OnAddressChange(browser, frame, url.toString());
  });
  // The runtime enables its own back and forward actions as the history allows.
  for (const QWebEnginePage::WebAction action : {QWebEnginePage::Back, QWebEnginePage::Forward})
    connect(FPage->action(action), &QAction::changed, this,
            [this, browser] { emit OnNavigationStateChange(browser); });
  connect(FPage, &QWebEnginePage::titleChanged, this,
          [this, browser](const QString &title) { emit OnTitleChange(browser, title); });
  connect(FPage, &QWebEnginePage::linkHovered, this,
          [this, browser](const QString &url) { emit OnStatusMessage(browser, url); });
  connect(FPage->ProcessMessages(), &TProcessMessageChannel::MessageReceived, this,
          [this, browser](IProcessMessage *message) {
            emit OnProcessMessageReceived(browser, PID_RENDERER, message);
          });
}

void TBrowserControl::LoadingChanged(const QWebEngineLoadingInfo &loading) {
  IBrowser *browser = FBrowser.get();
  IFrame *frame = browser->GetMainFrame();
  FLoading = loading.status() == QWebEngineLoadingInfo::LoadStartedStatus;
  if (FLoading) {
    FMainFrameCertificateError.reset();
    if (!FBehindProgramPage)
      FLayers->setCurrentWidget(FView);
    emit OnLoadStart(browser, frame);
    return;
  }
  if (std::exchange(FReloadAfterLoad, false))
    QMetaObject::invokeMethod(
        this, [this] { FBrowser->Reload(); }, Qt::QueuedConnection);
  const bool behindProgramPage = std::exchange(FBehindProgramPage, false);
  // The engine's own errors are negative; an HTTP status is a page the server sent.
  const bool failed =
      loading.status() == QWebEngineLoadingInfo::LoadFailedStatus && loading.errorCode() < 0;
  if (failed && IsCertificateError(loading.errorCode())) {
    // The engine does not always say more than the code.
    const TCertificateError error = FMainFrameCertificateError.value_or(TCertificateError{
        loading.url().toString(QUrl::FullyEncoded), loading.errorCode(), {}, {}, {}, {}, {}});
    emit OnCertificateError(browser, frame, error);
  } else if (failed) {
    emit OnLoadError(browser, frame, loading.errorCode(), loading.errorString(),
                     loading.url().toString(QUrl::FullyEncoded));
  } else if (behindProgramPage && loading.status() != QWebEngineLoadingInfo::LoadStoppedStatus) {
    FLayers->setCurrentWidget(FView);
  }
  emit OnLoadEnd(browser, frame,
                 loading.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain
                     ? loading.errorCode()
                     : 0);
}

void TBrowserControl::BindFindAndFullScreenEvents() {
  IBrowser *browser = FBrowser.get();
  connect(browser->GetHost(), &IBrowserHost::FindResult, this,
          [this, browser](int count, int activeMatchOrdinal) {
            emit OnFindResult(browser, count, activeMatchOrdinal);
          });
  // Pages may enter full screen only on a person's click, which the runtime checks; leaving is
  // never refused.
  connect(FPage, &QWebEnginePage::fullScreenRequested, this,
          [this, browser](QWebEngineFullScreenRequest request) {
            request.accept();
            emit OnFullScreenModeChange(browser, request.toggleOn());
          });
}

void TBrowserControl::BindRequestEvents() {
  IBrowser *browser = FBrowser.get();
  IFrame *frame = browser->GetMainFrame();
  connect(FPage, &QWebEnginePage::newWindowRequested, this,
          [this, browser, frame](QWebEngineNewWindowRequest &request) {
            emit OnBeforePopup(browser, frame, request.requestedUrl().toString());
          });
  // The runtime asks before each navigation starts and again at each of its redirects.
  connect(FPage, &QWebEnginePage::navigationRequested, this,
          [this, browser, frame](QWebEngineNavigationRequest &request) {
            if (!request.isMainFrame())
              return;
            bool result = false;
            emit OnBeforeBrowse(browser, frame, request.url().toString(QUrl::FullyEncoded), result);
            if (result)
              request.reject();
            else
              FMainFrameTarget = request.url();
          });
  FPage->setUrlRequestInterceptor(new TRequestInterceptor(
      [this, browser, frame](IRequest &request) {
        bool result = false;
        emit OnBeforeResourceLoad(browser, frame, &request, result);
        return result;
      },
      FPage));
}

void TBrowserControl::BindRenderProcessEvents() {
  IBrowser *browser = FBrowser.get();
  connect(FPage, &QWebEnginePage::renderProcessPidChanged, this, [this](qint64 pid) {
    if (pid != 0)
      FTerminationWatch.ProcessStarted();
  });
  connect(FPage, &QWebEnginePage::renderProcessTerminated, this,
          [this, browser](QWebEnginePage::RenderProcessTerminationStatus status, int) {
            if (status != QWebEnginePage::NormalTerminationStatus)
              emit OnRenderProcessTerminated(browser, FTerminationWatch.StatusOf(status));
          });
}

void TBrowserControl::BindDownloadEvents() {
  // Downloads are the profile's; each control takes those of its own page.
  connect(Runtime::Profile(), &QWebEngineProfile::downloadRequested, this,
          [this](QWebEngineDownloadRequest *download) {
            if (download->page() == FPage)
              DownloadRequested(download);
          });
}

void TBrowserControl::DownloadRequested(QWebEngineDownloadRequest *download) {
  const quint32 id = download->id();
  // The runtime asks again, with a new request, each time it restarts a broken-off download:
  // that goes on to the file already decided, without asking the person again.
  if (const auto known = FDownloads.find(id); known != FDownloads.end() && known->request) {
    // The replaced request hears nothing more from the runtime.
    known->request->disconnect(this);
    download->setDownloadDirectory(known->request->downloadDirectory());
    download->setDownloadFileName(known->request->downloadFileName());
    download->accept();
    known->request = download;
  } else {
    {
      IDownloadItem item(download, download->downloadFileName());
      // Held for the event only: unanswered, the download is cancelled as it ends.
      IBeforeDownloadCallback callback(
          [this, download](const QString &downloadPath, bool showDialog) {
            ContinueDownload(download, downloadPath, showDialog);
          },
          [download] { download->cancel(); });
      emit OnBeforeDownload(FBrowser.get(), &item, download->suggestedFileName(), &callback);
    }
    if (download->state() != QWebEngineDownloadRequest::DownloadInProgress)
      return;
  }
  connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this,
          [this, id] { ReportDownload(id); });
  connect(download, &QWebEngineDownloadRequest::stateChanged, this,
          [this, id] { ReportDownload(id); });
  ReportDownload(id);
}

void TBrowserControl::ContinueDownload(QWebEngineDownloadRequest *download,
                                       const QString &downloadPath, bool showDialog) {
  if (download->state() != QWebEngineDownloadRequest::DownloadRequested)
    return;
  TDownload record{download, downloadPath};
  QFileInfo file(downloadPath);
  if (showDialog) {
    // The runtime wants the file's place now, and a dialog here would stop it until the person
    // answers: the download starts into a private file and moves once they have chosen.
    if (!FPrivateDownloads)
      FPrivateDownloads = std::make_unique<QTemporaryDir>();
    if (!FPrivateDownloads->isValid()) {
      download->cancel();
      return;
    }
    file.setFile(FPrivateDownloads->filePath(QString::number(download->id())));
    record.answered = false;
    record.viaPrivateFile = true;
  }
  // Directory and bare name are both set, so the runtime never joins a name of its own to them.
  download->setDownloadDirectory(file.absolutePath());
  download->setDownloadFileName(file.fileName());
  download->accept();
  const quint32 id = download->id();
  FDownloads.insert(id, record);
  if (!showDialog)
    return;
  const IFileDialogCallback callback(
      [this, control = QPointer<TBrowserControl>(this), id](const QString &filePath) {
        if (control)
          AnswerSaveDialog(id, filePath);
      });
  // Asked after the runtime's event has returned.
  QMetaObject::invokeMethod(
      this,
      [this, downloadPath, callback] { emit OnFileDialog(FBrowser.get(), downloadPath, callback); },
      Qt::QueuedConnection);
}

void TBrowserControl::AnswerSaveDialog(quint32 id, const QString &filePath) {
  const auto download = FDownloads.find(id);
  if (download == FDownloads.end())
    return;
  download->answered = true;
  if (filePath.isEmpty()) {
    const QPointer<QWebEngineDownloadRequest> request = download->request;
    const QString proposedName = QFileInfo(download->target).fileName();
    FDownloads.erase(download);
    if (!request)
      return;
    request->disconnect(this);
    request->cancel();
    // Cancelling removes an unfinished file; a finished one is removed here.
    QFile::remove(QDir(request->downloadDirectory()).filePath(request->downloadFileName()));
    IDownloadItem item(request, proposedName);
    emit OnDownloadUpdated(FBrowser.get(), &item);
    return;
  }
  download->target = filePath;
  ReportDownload(id);
}

void TBrowserControl::ReportDownload(quint32 id) {
  const auto download = FDownloads.find(id);
  if (download == FDownloads.end() || !download->request || !download->answered)
    return;
  QWebEngineDownloadRequest *request = download->request;
  if (download->viaPrivateFile &&
      request->state() == QWebEngineDownloadRequest::DownloadCompleted) {
    download->viaPrivateFile = false;
    // The save dialog asked before it let an existing file be chosen.
    QFile::remove(download->target);
    download->notMoved = !QFile::rename(
        QDir(request->downloadDirectory()).filePath(request->downloadFileName()), download->target);
  }
  // Progress counts from the moment the download's target is decided.
  IDownloadItem item(request, QFileInfo(download->target).fileName(), download->notMoved);
  emit OnDownloadUpdated(FBrowser.get(), &item);
}

void TBrowserControl::CancelDownloads() {
  // A restart of a download asks the page that started it, which must not be gone by then; and
  // no handler may run on the half-destroyed window that owns this control.
  // Only the latest request of each download is kept; the replaced ones are disconnected already.
  for (const TDownload &download : std::as_const(FDownloads)) {
    if (!download.request)
      continue;
    download.request->disconnect(this);
    if (download.request->state() == QWebEngineDownloadRequest::DownloadInProgress)
      download.request->cancel();
  }
}

void TBrowserControl::BindPromptEvents() {
  IBrowser *browser = FBrowser.get();
  connect(FPage, &QWebEnginePage::authenticationRequired, this,
          [this](const QUrl &requestUrl, QAuthenticator *authenticator) {
            AuthenticationRequired(requestUrl, authenticator, false, requestUrl.host(),
                                   requestUrl.port());
          });
  connect(FPage, &QWebEnginePage::proxyAuthenticationRequired, this,
          [this](const QUrl &requestUrl, QAuthenticator *authenticator, const QString &proxyHost) {
            AuthenticationRequired(requestUrl, authenticator, true, proxyHost, -1);
          });
  connect(FPage, &QWebEnginePage::certificateError, this, &TBrowserControl::CertificateRefused);
  connect(FPage, &QWebEnginePage::selectClientCertificate, this,
          [this, browser](QWebEngineClientCertificateSelection selection) {
            const QUrl server = selection.host();
            emit OnSelectClientCertificate(browser, server.host(), server.port(),
                                           IClientCertificateCallback(selection));
          });
  connect(FPage, &QWebEnginePage::featurePermissionRequested, this,
          [this, browser](const QUrl &origin, QWebEnginePage::Feature feature) {
            const auto permission = static_cast<TPermission>(feature);
            emit OnRequestPermission(browser, origin.toString(), permission,
                                     IPermissionCallback(FPage, origin, permission));
          });
  connect(TNotificationPresenter::Instance(), &TNotificationPresenter::Shown, this,
          [this, browser](const QUrl &origin, const QString &title, const QString &message) {
            emit OnShowNotification(browser, origin.toString(), title, message);
          });
}

void TBrowserControl::AuthenticationRequired(const QUrl &originUrl, QAuthenticator *authenticator,
                                             bool isProxy, const QString &host, int port) {
  const QString realm = authenticator->realm();
  const QString key =
      QStringLiteral("%1 %2:%3 %4").arg(isProxy ? u'P' : u'S').arg(host).arg(port).arg(realm);
  // The retry after a later answer: those credentials go out once; if the server asks again,
  // so does the person.
  if (const auto given = FLaterCredentials.find(key); given != FLaterCredentials.end()) {
    authenticator->setUser(given->first);
    authenticator->setPassword(given->second);
    FLaterCredentials.erase(given);
    return;
  }
  const IAuthCallback callback(authenticator,
                               [this, control = QPointer<TBrowserControl>(this),
                                key](const QString &username, const QString &password) {
                                 if (control)
                                   SignInLater(key, username, password);
                               });
  emit OnGetAuthCredentials(FBrowser.get(), originUrl.toString(), isProxy, host, port, realm,
                            callback);
  callback.EndEvent();
}

void TBrowserControl::CertificateRefused(const QWebEngineCertificateError &error) {
  // Left unanswered, the error is refused as the signal returns. The runtime does not say whose
  // request it was: the main frame's is the one going to the main frame's target.
  if (error.url() == FMainFrameTarget)
    FMainFrameCertificateError = DescribeCertificateError(error);
}

void TBrowserControl::SignInLater(const QString &key, const QString &username,
                                  const QString &password) {
  FLaterCredentials.insert(key, {username, password});
  // The page that asked is the one to load again, once it has arrived.
  if (FLoading)
    FReloadAfterLoad = true;
  else
    FBrowser->Reload();
}
