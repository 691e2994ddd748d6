// SPDX-License-Identifier: MIT
#include "window/downloads/downloadfailure.h"

#include "platform/callbacks/downloaditem.h"

QString DownloadFailureText(const IDownloadItem &download) {
  switch (download.GetInterruptReason()) {
  case TDownloadFailure::FileNotWritten:
    return QStringLiteral("the file could not be written");
  case TDownloadFailure::DiskFull:
    return QStringLiteral("the disk is full");
  case TDownloadFailure::AccessDenied:
    return QStringLiteral("the file cannot be written there");
  case TDownloadFailure::NameTooLong:
    return QStringLiteral("the file name is too long");
  case TDownloadFailure::FileTooLarge:
    return QStringLiteral("the file is too large for the disk");
  case TDownloadFailure::TimedOut:
    return QStringLiteral("the connection timed out");
  case TDownloadFailure::ConnectionBroken:
    return QStringLiteral("the connection broke off");
  case TDownloadFailure::ServerRefused:
    return QStringLiteral("the server refused it");
  case TDownloadFailure::ServerFailed:
    return QStringLiteral("the server failed");
  case TDownloadFailure::Other:
    break;
  }
  return download.GetInterruptReasonText();
}
