#include "platform/browser.h"
#include "platform/browsercontrol.h"
#include "platform/downloaditem.h"
#include "platform/runtime.h"
#include "platform/webpage.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

void TBrowserControl::BindDownloadEvents() {
  IBrowser *browser = FBrowser.get();
  // Downloads are the profile's; each control takes those of its own page.
  connect(Runtime::Profile(), &QWebEngineProfile::downloadRequested, this,
          [this, browser](QWebEngineDownloadRequest *download) {
            if (download->page() != FPage)
              return;
            // The runtime asks again, with a new request, each time it restarts a broken-off
            // download: that goes on to the file already chosen, without asking the user again.
            if (const QPointer<QWebEngineDownloadRequest> replaced =
                    FDownloads.value(download->id())) {
              // The replaced request hears nothing more from the runtime.
              replaced->disconnect(this);
              download->setDownloadDirectory(replaced->downloadDirectory());
              download->setDownloadFileName(replaced->downloadFileName());
              download->accept();
            } else {
              IDownloadItem item(download);
              IBeforeDownloadCallback callback(download, window());
              emit OnBeforeDownload(browser, &item, download->suggestedFileName(), &callback);
            }
            FDownloads.insert(download->id(), download);
            // Progress counts from the moment the download's target is decided.
            const auto updated = [this, browser, download] {
              IDownloadItem item(download);
              emit OnDownloadUpdated(browser, &item);
            };
            connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, updated);
            connect(download, &QWebEngineDownloadRequest::stateChanged, this, updated);
            updated();
          });
}

void TBrowserControl::CancelDownloads() {
  // A restart of a download asks the page that started it, which must not be gone by then; and
  // no handler may run on the half-destroyed window that owns this control.
  // Only the latest request of each download is kept; the replaced ones are disconnected already.
  for (const QPointer<QWebEngineDownloadRequest> &download : std::as_const(FDownloads)) {
    if (!download)
      continue;
    download->disconnect(this);
    if (download->state() == QWebEngineDownloadRequest::DownloadInProgress)
      download->cancel();
  }
}
