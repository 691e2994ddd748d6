// SPDX-License-Identifier: MIT
#pragma once

#include "platform/browser/certificateerror.h"
#include "platform/browser/formanswerwatch.h"
#include "platform/browser/terminationstatus.h"
#include "platform/browser/terminationwatch.h"
#include "platform/callbacks/permissioncallback.h"
#include "platform/renderbridge/processmessage.h"

#include <QHash>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

class IAuthCallback;
class IBeforeDownloadCallback;
class IBrowser;
class IClientCertificateCallback;
class IDownloadItem;
class IFileDialogCallback;
class IFormResendCallback;
class IFrame;
class IRequest;
class QAuthenticator;
class QStackedLayout;
class QWebEngineCertificateError;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineView;
class TPageDownloads;
class TWebPage;

// A widget that shows one browser of the runtime. The browser is created when the control is
// first shown or asked to load, and then opens DefaultUrl by itself.
class TBrowserControl : public QWidget {
  Q_OBJECT
public:
  explicit TBrowserControl(QWidget *parent = nullptr);
  ~TBrowserControl() override;

  QString DefaultUrl() const { return FDefaultUrl; }
  void SetDefaultUrl(const QString &url) { FDefaultUrl = url; }

  // Null until the control has created its browser.
  IBrowser *Browser() const { return FBrowser.get(); }
  int BrowserId() const;
  // Whether browser is the one this control shows.
  bool ShowsBrowser(IBrowser *browser) const;

  // Creates the browser if need be, then loads url into its main frame.
  void Load(const QString &url);
  // Creates the browser if need be, then shows in it the runtime's own DevTools front end for
  // inspected's page, which needs no remote-debugging server. Nothing while inspected has no
  // browser.
  void ShowDevToolsOf(TBrowserControl *inspected);

  // Shows html, a page of the program's own, in place of the browser's page until the browser
  // next starts a load. The browser's address, title and history stay as they are.
  void ShowProgramPage(const QString &html);
  // Loads url into the main frame while the program's page stays in view until that load ends:
  // the browser's page then shows if the load succeeded.
  void LoadBehindProgramPage(const QString &url);
  // Loads the browser's page again. A page that was the answer to a form is loaded again only
  // once OnFormResend's callback says so, since that sends the form again.
  void Reload();

signals:
  // Every event is raised on the main thread, with the browser concerned.
  void OnAfterCreated(IBrowser *browser);
  void OnLoadStart(IBrowser *browser, IFrame *frame);
  // httpStatusCode: the server's answer; 0 when none came.
  void OnLoadEnd(IBrowser *browser, IFrame *frame, int httpStatusCode);
  // The main frame's load failed before any page of the server arrived: errorCode is the
  // engine's network error (-102: the connection was refused). Raised just before the load's end;
  // a failure on the server's certificate raises OnCertificateError instead.
  void OnLoadError(IBrowser *browser, IFrame *frame, int errorCode, const QString &errorText,
                   const QString &failedUrl);
  // The main frame's load failed because the engine refused the server's certificate; error has
  // what the engine said of it, or only its code and address when it said nothing more. Raised
  // just before the load's end. Frames and resources with a refused certificate stay blank and
  // raise nothing.
  void OnCertificateError(IBrowser *browser, IFrame *frame, const TCertificateError &error);
  void OnAddressChange(IBrowser *browser, IFrame *frame, const QString &url);
  // Whether the browser can go back or forward has changed.
  void OnNavigationStateChange(IBrowser *browser);
  void OnTitleChange(IBrowser *browser, const QString &title);
  void OnStatusMessage(IBrowser *browser, const QString &value);
  // A message from the browser's render side.
  void OnProcessMessageReceived(IBrowser *browser, TProcessId sourceProcess,
                                IProcessMessage *message);
  // The control opens no popup windows: a popup's address is reported, and the popup dropped.
  void OnBeforePopup(IBrowser *browser, IFrame *frame, const QString &targetUrl);
  // Raised before the main frame goes to url, for every navigation and every redirect in it;
  // result true cancels it, and the frame keeps its page.
  void OnBeforeBrowse(IBrowser *browser, IFrame *frame, const QString &url, bool &result);
  // Raised for every resource request; result true cancels it.
  void OnBeforeResourceLoad(IBrowser *browser, IFrame *frame, IRequest *request, bool &result);
  void OnBeforeDownload(IBrowser *browser, IDownloadItem *downloadItem,
                        const QString &suggestedName, IBeforeDownloadCallback *callback);
  // A download continued with a dialog asks where to save it, proposing defaultFilePath. The
  // download goes on meanwhile, into a private file of the control: nothing waits for the answer.
  void OnFileDialog(IBrowser *browser, const QString &defaultFilePath,
                    const IFileDialogCallback &callback);
  // Progress of a download whose target is decided.
  void OnDownloadUpdated(IBrowser *browser, IDownloadItem *downloadItem);
  // The page to be loaded again was the answer to a form: loading it sends the form again. The
  // reload waits for callback: Cont sends the form again, Cancel leaves the page as it is, and so
  // does a callback that no handler keeps. While it waits, other reloads are left to its answer.
  void OnFormResend(IBrowser *browser, const IFormResendCallback &callback);
  // The browser's render process ended other than normally; the view shows nothing until the
  // next load. A process ended because its page was destroyed raises nothing.
  void OnRenderProcessTerminated(IBrowser *browser, TTerminationStatus status);
  // A server, or the proxy (isProxy; port -1), asks who the person is. An answer during the
  // event goes out at once; a later one makes the browser try again (see IAuthCallback). A
  // callback that no handler answers cancels the sign-in.
  void OnGetAuthCredentials(IBrowser *browser, const QString &originUrl, bool isProxy,
                            const QString &host, int port, const QString &realm,
                            const IAuthCallback &callback);
  // A server at host:port asks for a client certificate, and the runtime has some to offer
  // (callback.Certificates()). The request waits for callback's answer; a callback that no
  // handler keeps sends none.
  void OnSelectClientCertificate(IBrowser *browser, const QString &host, int port,
                                 const IClientCertificateCallback &callback);
  // A page asks for a permission; it is denied unless a handler keeps callback to answer it.
  void OnRequestPermission(IBrowser *browser, const QString &origin, TPermission permission,
                           const IPermissionCallback &callback);
  // The answer to the latest Find of the browser's host: count matches, the active one numbered
  // from 1.
  void OnFindResult(IBrowser *browser, int count, int activeMatchOrdinal);
  // The page entered full screen (an element asked for it on a click) or left it. Only the
  // page's element shows then, filling the control; the control's window decides the rest.
  void OnFullScreenModeChange(IBrowser *browser, bool fullscreen);
  // A page shows a notification. The runtime does not say which browser's page it comes from, so
  // every control reports every notification.
  void OnShowNotification(IBrowser *browser, const QString &origin, const QString &title,
                          const QString &message);

protected:
  void showEvent(QShowEvent *event) override;

private:
  void CreateBrowser();
  void BindPageEvents();
  void LoadingChanged(const QWebEngineLoadingInfo &loading);
  void BindFindAndFullScreenEvents();
  void BindRequestEvents();
  void BindRenderProcessEvents();
  void BindDownloadEvents();
  void BindPromptEvents();

  void AuthenticationRequired(const QUrl &originUrl, QAuthenticator *authenticator, bool isProxy,
                              const QString &host, int port);
  void SignInLater(const QString &key, const QString &username, const QString &password);
  void CertificateRefused(const QWebEngineCertificateError &error);

  QString FDefaultUrl;
  QStackedLayout *FLayers;
  QWebEngineView *FView = nullptr;
  TWebPage *FPage = nullptr;
  QWebEngineView *FProgramPageView = nullptr;
  QWebEnginePage *FProgramPage = nullptr;
  TTerminationWatch FTerminationWatch;
  // Its downloads go before the page that started them.
  std::unique_ptr<TPageDownloads> FDownloads;
  // Credentials given after their question, by server and realm, until the retry takes them.
  QHash<QString, std::pair<QString, QString>> FLaterCredentials;
  bool FLoading = false;
  bool FReloadAfterLoad = false;
  std::unique_ptr<TFormAnswerWatch> FFormAnswers;
  bool FFormResendAsked = false;
  bool FBehindProgramPage = false;
  // Where the main frame's navigation is going now, and the certificate refused there.
  QUrl FMainFrameTarget;
  std::optional<TCertificateError> FMainFrameCertificateError;
  std::unique_ptr<IBrowser> FBrowser;
};
