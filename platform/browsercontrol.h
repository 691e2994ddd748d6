#pragma once

#include "platform/permission.h"
#include "platform/processmessage.h"
#include "platform/terminationstatus.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

class IAuthCallback;
class IBeforeDownloadCallback;
class IBrowser;
class IDownloadItem;
class IFrame;
class IRequest;
class QStackedLayout;
class QWebEngineDownloadRequest;
class QWebEnginePage;
class QWebEngineView;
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

  // Creates the browser if need be, then loads url into its main frame.
  void Load(const QString &url);
  // Creates the browser if need be, then shows in it the runtime's own DevTools front end for
  // inspected's page, which needs no remote-debugging server. Nothing while inspected has no
  // browser.
  void ShowDevToolsOf(TBrowserControl *inspected);

  // Shows html, a page of the program's own, in place of the browser's page until the browser
  // next starts a load. The browser's address, title and history stay as they are.
  void ShowProgramPage(const QString &html);

signals:
  // Every event is raised on the main thread, with the browser concerned.
  void OnLoadStart(IBrowser *browser, IFrame *frame);
  void OnLoadEnd(IBrowser *browser, IFrame *frame, int httpStatusCode);
  void OnAddressChange(IBrowser *browser, IFrame *frame, const QString &url);
  void OnTitleChange(IBrowser *browser, const QString &title);
  void OnStatusMessage(IBrowser *browser, const QString &value);
  // A message from the browser's render side; a handler sets result when it handled it.
  void OnProcessMessageReceived(IBrowser *browser, TProcessId sourceProcess,
                                IProcessMessage *message, bool &result);
  // The control opens no popup windows: a popup that no handler takes (result true) is dropped.
  void OnBeforePopup(IBrowser *browser, IFrame *frame, const QString &targetUrl, bool &result);
  // Raised before the main frame goes to url, for every navigation and every redirect in it;
  // result true cancels it, and the frame keeps its page.
  void OnBeforeBrowse(IBrowser *browser, IFrame *frame, const QString &url, bool &result);
  // Raised for every resource request; result true cancels it.
  void OnBeforeResourceLoad(IBrowser *browser, IFrame *frame, IRequest *request, bool &result);
  void OnBeforeDownload(IBrowser *browser, IDownloadItem *downloadItem,
                        const QString &suggestedName, IBeforeDownloadCallback *callback);
  void OnDownloadUpdated(IBrowser *browser, IDownloadItem *downloadItem);
  // The browser's render process ended other than normally; the view shows nothing until the
  // next load. A process ended because its page was destroyed raises nothing.
  void OnRenderProcessTerminated(IBrowser *browser, TTerminationStatus status);
  // A server, or the proxy (isProxy; port -1), asks who the person is. Unless a handler continues
  // callback during the event, the sign-in is cancelled.
  void OnGetAuthCredentials(IBrowser *browser, const QString &originUrl, bool isProxy,
                            const QString &host, int port, const QString &realm,
                            IAuthCallback *callback);
  // A page asks for a permission; it is denied unless a handler keeps callback to answer it.
  void OnRequestPermission(IBrowser *browser, const QString &origin, TPermission permission,
                           const IPermissionCallback &callback);
  // A page shows a notification. The runtime does not say which browser's page it comes from, so
  // every control reports every notification.
  void OnShowNotification(IBrowser *browser, const QString &origin, const QString &title,
                          const QString &message);

protected:
  void showEvent(QShowEvent *event) override;

private:
  void CreateBrowser();
  void BindPageEvents();
  void BindProcessMessages();
  void BindRequestEvents();
  void BindRenderProcessEvents();
  void BindDownloadEvents();
  void CancelDownloads();
  void BindPromptEvents();

  QString FDefaultUrl;
  QStackedLayout *FLayers;
  QWebEngineView *FView = nullptr;
  TWebPage *FPage = nullptr;
  QWebEngineView *FProgramPageView = nullptr;
  QWebEnginePage *FProgramPage = nullptr;
  qint64 FOomKillsAtProcessStart = -1;
  // The runtime's latest request for each download, by its id: a restart replaces the request.
  QHash<quint32, QPointer<QWebEngineDownloadRequest>> FDownloads;
  std::unique_ptr<IBrowser> FBrowser;
};
