#pragma once

#include <QString>

class QWebEngineDownloadRequest;
class QWidget;

// A download of the runtime, valid only during the event that hands it out.
class IDownloadItem {
public:
  explicit IDownloadItem(QWebEngineDownloadRequest *download) : FDownload(download) {}

  bool IsInProgress() const;
  // Ended without its file: the connection, the server or the disk failed.
  bool IsInterrupted() const;
  // -1 while the total size is unknown.
  int GetPercentComplete() const;
  qint64 GetReceivedBytes() const;
  // The name the file is saved under, without its directory.
  QString GetFileName() const;
  // Why an interrupted download failed, in a few words ("the connection broke off").
  QString GetInterruptReason() const;

private:
  QWebEngineDownloadRequest *FDownload;
};

// Decides where a requested download goes. A download that is not continued during the event
// is cancelled.
class IBeforeDownloadCallback {
public:
  IBeforeDownloadCallback(QWebEngineDownloadRequest *download, QWidget *dialogParent)
      : FDownload(download), FDialogParent(dialogParent) {}

  // Continues the download to downloadPath. With showDialog, a save dialog first proposes that
  // path; the download goes where the user chose, or is cancelled with the dialog.
  void Cont(const QString &downloadPath, bool showDialog);

private:
  QWebEngineDownloadRequest *FDownload;
  QWidget *FDialogParent;
};
