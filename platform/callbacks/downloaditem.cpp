// SPDX-License-Identifier: MIT
#include "platform/callbacks/downloaditem.h"

#include <QWebEngineDownloadRequest>

// Reads a download's state from the runtime's request, with one override: FNotMoved makes it count
// as interrupted with AccessDenied, whatever state and reason the request itself reports.
bool IDownloadItem::IsInProgress() const {
  return !FNotMoved && FDownload->state() == QWebEngineDownloadRequest::DownloadInProgress;
}

bool IDownloadItem::IsInterrupted() const {
  return FNotMoved || FDownload->state() == QWebEngineDownloadRequest::DownloadInterrupted;
}

int IDownloadItem::GetPercentComplete() const {
  const qint64 total = FDownload->totalBytes();
  if (total <= 0)
    return -1;
  // Multiplied before dividing, as integer division would otherwise give 0 until the last byte.
  // Fractions are cut: 199 of 200 bytes gives 99.
  return static_cast<int>(FDownload->receivedBytes() * 100 / total);
}

qint64 IDownloadItem::GetReceivedBytes() const { return FDownload->receivedBytes(); }

TDownloadFailure IDownloadItem::GetInterruptReason() const {
  if (FNotMoved)
    return TDownloadFailure::AccessDenied;
  switch (FDownload->interruptReason()) {
  case QWebEngineDownloadRequest::FileNoSpace:
    return TDownloadFailure::DiskFull;
  case QWebEngineDownloadRequest::FileAccessDenied:
    return TDownloadFailure::AccessDenied;
  case QWebEngineDownloadRequest::FileNameTooLong:
    return TDownloadFailure::NameTooLong;
  case QWebEngineDownloadRequest::FileTooLarge:
    return TDownloadFailure::FileTooLarge;
  case QWebEngineDownloadRequest::NetworkTimeout:
    return TDownloadFailure::TimedOut;
  case QWebEngineDownloadRequest::ServerUnauthorized:
  case QWebEngineDownloadRequest::ServerForbidden:
    return TDownloadFailure::ServerRefused;
  default:
    break;
  }
  // The runtime's reasons come in groups of ten, and Qt's list lacks some of them (38: the
  // server sent less than it announced).
  constexpr int ServerContentLengthMismatch = 38;
  // Reasons without a case of their own are sorted by number, so that values Qt's list does not
  // name still find their group. 0 and anything from 40 up end as Other.
  const int reason = FDownload->interruptReason();
  if (reason > 0 && reason < 20)
    return TDownloadFailure::FileNotWritten;
  // Tested before the range below, which contains 38 and would report it as ServerFailed.
  if ((reason >= 20 && reason < 30) || reason == ServerContentLengthMismatch)
    return TDownloadFailure::ConnectionBroken;
  if (reason >= 30 && reason < 40)
    return TDownloadFailure::ServerFailed;
  return TDownloadFailure::Other;
}

QString IDownloadItem::GetInterruptReasonText() const { return FDownload->interruptReasonString(); }
