#pragma once

#include "platform/processmessage.h"

#include <QWidget>

#include <memory>

class IBeforeDownloadCallback;
class IBrowser;
class IDownloadItem;
class IFrame;
class IRequest;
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

protected:
  void showEvent(QShowEvent *event) override;

private:
  void CreateBrowser();
  void BindPageEvents();
  void BindProcessMessages();
  void BindRequestEvents();

  QString FDefaultUrl;
  QWebEngineView *FView = nullptr;
  TWebPage *FPage = nullptr;
  std::unique_ptr<IBrowser> FBrowser;
};
