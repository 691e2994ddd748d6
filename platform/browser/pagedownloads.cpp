// SPDX-License-Identifier: MIT
#include "platform/browser/pagedownloads.h"

#include "platform/callbacks/beforedownloadcallback.h"
#include "platform/callbacks/downloaditem.h"
#include "platform/callbacks/filedialogcallback.h"
#include "platform/runtime/runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include <utility>

TPageDownloads::TPageDownloads(QWebEnginePage *page, IBrowser *browser)
    : FPage(page), FBrowser(browser) {
  // Downloads are the profile's; each page takes its own.
  connect(Runtime::Profile(), &QWebEngineProfile::downloadRequested, this,
          [this](QWebEngineDownloadRequest *download) {
            if (download->page() == FPage)
              DownloadRequested(download);
          });
}

TPageDownloads::~TPageDownloads() { CancelDownloads(); }

void TPageDownloads::DownloadRequested(QWebEngineDownloadRequest *download) {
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
      emit OnBeforeDownload(FBrowser, &item, download->suggestedFileName(), &callback);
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

void TPageDownloads::ContinueDownload(QWebEngineDownloadRequest *download,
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
      [this, downloads = QPointer<TPageDownloads>(this), id](const QString &filePath) {
        if (downloads)
          AnswerSaveDialog(id, filePath);
      });
  // Asked after the runtime's event has returned.
  QMetaObject::invokeMethod(
      this, [this, downloadPath, callback] { emit OnFileDialog(FBrowser, downloadPath, callback); },
      Qt::QueuedConnection);
}

void TPageDownloads::AnswerSaveDialog(quint32 id, const QString &filePath) {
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
    emit OnDownloadUpdated(FBrowser, &item);
    return;
  }
  download->target = filePath;
  ReportDownload(id);
}

void TPageDownloads::ReportDownload(quint32 id) {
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
  emit OnDownloadUpdated(FBrowser, &item);
}

void TPageDownloads::CancelDownloads() {
  // A restart of a download asks the page that started it, which must not be gone by then; and
  // no handler may run on the half-destroyed window that owns the browser.
  // Only the latest request of each download is kept; the replaced ones are disconnected already.
  for (const TDownload &download : std::as_const(FDownloads)) {
    if (!download.request)
      continue;
    download.request->disconnect(this);
    if (download.request->state() == QWebEngineDownloadRequest::DownloadInProgress)
      download.request->cancel();
  }
}
