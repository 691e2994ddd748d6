#include "platform/browser.h"
#include "platform/browsercontrol.h"
#include "platform/downloaditem.h"
#include "platform/requestinterceptor.h"
#include "platform/runtime.h"
#include "platform/webpage.h"

#include <QFileInfo>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>

void TBrowserControl::BindRequestEvents() {
  IBrowser *browser = FBrowser.get();
  IFrame *frame = browser->GetMainFrame();
  connect(FPage, &QWebEnginePage::newWindowRequested, this,
          [this, browser, frame](QWebEngineNewWindowRequest &request) {
            bool result = false;
            emit OnBeforePopup(browser, frame, request.requestedUrl().toString(), result);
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
          });
  FPage->setUrlRequestInterceptor(new TRequestInterceptor(
      [this, browser, frame](IRequest &request) {
        bool result = false;
        emit OnBeforeResourceLoad(browser, frame, &request, result);
        return result;
      },
      FPage));
  // Downloads are the profile's; each control takes those of its own page.
  connect(Runtime::Profile(), &QWebEngineProfile::downloadRequested, this,
          [this, browser](QWebEngineDownloadRequest *download) {
            if (download->page() != FPage)
              return;
            // The runtime asks again each time it restarts a broken-off download: it goes on to
            // the file already chosen, without asking the user again.
            if (const auto chosen = FDownloadTargets.constFind(download->id());
                chosen != FDownloadTargets.constEnd()) {
              download->setDownloadDirectory(chosen->first);
              download->setDownloadFileName(chosen->second);
              download->accept();
            } else {
              IDownloadItem item(download);
              IBeforeDownloadCallback callback(download, window());
              emit OnBeforeDownload(browser, &item, download->suggestedFileName(), &callback);
              const QFileInfo target(callback.ChosenPath());
              if (!callback.ChosenPath().isEmpty())
                FDownloadTargets.insert(download->id(), {target.absolutePath(), target.fileName()});
            }
            FDownloads.append(download);
            // Progress counts from the moment the download's target is decided.
            const auto updated = [this, browser, download] {
              IDownloadItem item(download, FDownloadTargets.value(download->id()).second);
              emit OnDownloadUpdated(browser, &item);
            };
            connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, updated);
            connect(download, &QWebEngineDownloadRequest::stateChanged, this, updated);
            updated();
          });
}

void TBrowserControl::CancelDownloads() {
  // A restart of a download asks the page that started it, which must not be gone by then.
  for (const QPointer<QWebEngineDownloadRequest> &download : std::as_const(FDownloads)) {
    if (download && download->state() == QWebEngineDownloadRequest::DownloadInProgress) {
      download->disconnect(this);
      download->cancel();
    }
  }
}
