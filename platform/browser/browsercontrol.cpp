// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"

#include "platform/browser/browser.h"
#include "platform/browser/pagedownloads.h"
#include "platform/browser/requestinterceptor.h"
#include "platform/browser/webpage.h"
#include "platform/callbacks/authcallback.h"
#include "platform/callbacks/beforedownloadcallback.h"
#include "platform/callbacks/clientcertificatecallback.h"
#include "platform/callbacks/downloaditem.h"
#include "platform/callbacks/filedialogcallback.h"
#include "platform/callbacks/formresendcallback.h"
#include "platform/callbacks/request.h"
#include "platform/renderbridge/processmessagechannel.h"
#include "platform/runtime/notificationpresenter.h"
#include "platform/runtime/runtime.h"
#include "platform/scheme/generatedpages.h"

#include <QAction>
#include <QAuthenticator>
#include <QPointer>
#include <QStackedLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineClientCertificateSelection>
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
  FDownloads.reset();
  FBrowser.reset();
  delete FPage;
  delete FProgramPage;
}

int TBrowserControl::BrowserId() const { return FBrowser ? FBrowser->GetIdentifier() : 0; }

bool TBrowserControl::ShowsBrowser(IBrowser *browser) const {
  return browser && browser->GetIdentifier() == BrowserId();
}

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

void TBrowserControl::Reload() {
  if (!FBrowser)
    return;
  if (!FFormAnswers->ShowsFormAnswer()) {
    FPage->triggerAction(QWebEnginePage::Reload);
    return;
  }
  if (std::exchange(FFormResendAsked, true))
    return;
  emit OnFormResend(FBrowser.get(),
                    IFormResendCallback([this, control = QPointer<TBrowserControl>(this),
                                         asked = FFormAnswers->Shown()](bool resend) {
                      if (!control)
                        return;
                      FFormResendAsked = false;
                      // Credentials given for a sign-in were for this reload, and go only with it.
                      if (!resend)
                        FLaterCredentials.clear();
                      // An answer about a page that no longer shows sends nothing.
                      else if (FFormAnswers->Shown() == asked)
                        FPage->triggerAction(QWebEnginePage::Reload);
                    }));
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
  FFormAnswers = std::make_unique<TFormAnswerWatch>(FPage);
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
    FFormAnswers->LoadStarted();
    FMainFrameCertificateError.reset();
    if (!FBehindProgramPage)
      FLayers->setCurrentWidget(FView);
    emit OnLoadStart(browser, frame);
    return;
  }
  FFormAnswers->LoadEnded();
  if (std::exchange(FReloadAfterLoad, false))
    QMetaObject::invokeMethod(this, &TBrowserControl::Reload, Qt::QueuedConnection);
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
        if (!result && request.IsMainFrame())
          FFormAnswers->MainFrameRequest(request.GetMethod());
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
  FDownloads = std::make_unique<TPageDownloads>(FPage, FBrowser.get());
  connect(FDownloads.get(), &TPageDownloads::OnBeforeDownload, this,
          &TBrowserControl::OnBeforeDownload);
  connect(FDownloads.get(), &TPageDownloads::OnFileDialog, this, &TBrowserControl::OnFileDialog);
  connect(FDownloads.get(), &TPageDownloads::OnDownloadUpdated, this,
          &TBrowserControl::OnDownloadUpdated);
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
    Reload();
}
