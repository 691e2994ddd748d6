// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWebEngineDownloadRequest;

// Why a download ended without its file.
enum class TDownloadFailure {
  FileNotWritten, // the file system failed in another way
  DiskFull,
  AccessDenied, // the file cannot be written where it was to go
  NameTooLong,
  FileTooLarge, // for the file system
  TimedOut,
  ConnectionBroken, // the connection broke off, or the server sent less than it announced
  ServerRefused,
  ServerFailed,
  Other, // see GetInterruptReasonText
};

// A download of the runtime, valid only during the event that hands it out.
class IDownloadItem {
public:
  // fileName: the name the file is saved under. A download whose finished file could not be
  // moved there counts as interrupted by a failure to write it.
  IDownloadItem(const QWebEngineDownloadRequest *download, const QString &fileName,
                bool notMoved = false)
      : FDownload(download), FFileName(fileName), FNotMoved(notMoved) {}

  bool IsInProgress() const;
  // Ended without its file: the connection, the server or the disk failed.
  bool IsInterrupted() const;
  // -1 while the total size is unknown.
  int GetPercentComplete() const;
  qint64 GetReceivedBytes() const;
  // The name the file is saved under, without its directory.
  QString GetFileName() const { return FFileName; }
  // Why an interrupted download failed.
  TDownloadFailure GetInterruptReason() const;
  // The runtime's own description of the failure, for TDownloadFailure::Other.
  QString GetInterruptReasonText() const;

private:
  const QWebEngineDownloadRequest *FDownload;
  QString FFileName;
  bool FNotMoved;
};
