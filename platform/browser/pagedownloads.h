// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class IBeforeDownloadCallback;
class IBrowser;
class IDownloadItem;
class IFileDialogCallback;
class QTemporaryDir;
class QWebEngineDownloadRequest;
class QWebEnginePage;

// The downloads of one browser's page: where each goes, across the runtime's restarts of it, and
// its progress. A download whose target the person chooses in a dialog starts into a private
// temporary folder and moves there once they have chosen. The events are the browser's
// (see TBrowserControl).
class TPageDownloads : public QObject {
  Q_OBJECT
public:
  TPageDownloads(QWebEnginePage *page, IBrowser *browser);
  // Cancels the downloads under way.
  ~TPageDownloads() override;

signals:
  void OnBeforeDownload(IBrowser *browser, IDownloadItem *downloadItem,
                        const QString &suggestedName, IBeforeDownloadCallback *callback);
  void OnFileDialog(IBrowser *browser, const QString &defaultFilePath,
                    const IFileDialogCallback &callback);
  void OnDownloadUpdated(IBrowser *browser, IDownloadItem *downloadItem);

private:
  // A download of the page, across the runtime's restarts of it.
  struct TDownload {
    QPointer<QWebEngineDownloadRequest> request; // the latest: a restart replaces it
    QString target;                              // where the file goes
    bool answered = true;                        // false while the person has not chosen the target
    bool viaPrivateFile = false; // it moves to target once both it and the answer are there
    bool notMoved = false;
  };

  void DownloadRequested(QWebEngineDownloadRequest *download);
  void ContinueDownload(QWebEngineDownloadRequest *download, const QString &downloadPath,
                        bool showDialog);
  void AnswerSaveDialog(quint32 id, const QString &filePath);
  void ReportDownload(quint32 id);
  void CancelDownloads();

  QWebEnginePage *FPage;
  IBrowser *FBrowser;
  QHash<quint32, TDownload> FDownloads;
  // Where downloads wait for the person's choice; removed with the page's downloads.
  std::unique_ptr<QTemporaryDir> FPrivateDownloads;
};
