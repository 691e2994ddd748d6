#pragma once

#include <QString>

class QWebEngineDownloadRequest;
class QWidget;

// A download of the runtime, valid only during the event that hands it out.
class IDownloadItem {
public:
  // fileName: the name the user chose, once decided; the runtime's later attempts at the same
  // download do not always report it.
  explicit IDownloadItem(QWebEngineDownloadRequest *download, const QString &fileName = {})
      : FDownload(download), FFileName(fileName) {}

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
  QString FFileName;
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
  // The full path the download was continued to; empty when it was not.
  QString ChosenPath() const { return FChosenPath; }

private:
  QWebEngineDownloadRequest *FDownload;
  QWidget *FDialogParent;
  QString FChosenPath;
};
