#include "platform/downloaditem.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWebEngineDownloadRequest>

bool IDownloadItem::IsInProgress() const {
  return FDownload->state() == QWebEngineDownloadRequest::DownloadInProgress;
}

bool IDownloadItem::IsInterrupted() const {
  return FDownload->state() == QWebEngineDownloadRequest::DownloadInterrupted;
}

int IDownloadItem::GetPercentComplete() const {
  const qint64 total = FDownload->totalBytes();
  if (total <= 0)
    return -1;
  return static_cast<int>(FDownload->receivedBytes() * 100 / total);
}

qint64 IDownloadItem::GetReceivedBytes() const { return FDownload->receivedBytes(); }

QString IDownloadItem::GetFileName() const { return FDownload->downloadFileName(); }

QString IDownloadItem::GetInterruptReason() const {
  switch (FDownload->interruptReason()) {
  case QWebEngineDownloadRequest::FileNoSpace:
    return QStringLiteral("the disk is full");
  case QWebEngineDownloadRequest::FileAccessDenied:
    return QStringLiteral("the file cannot be written there");
  case QWebEngineDownloadRequest::FileNameTooLong:
    return QStringLiteral("the file name is too long");
  case QWebEngineDownloadRequest::FileTooLarge:
    return QStringLiteral("the file is too large for the disk");
  case QWebEngineDownloadRequest::NetworkTimeout:
    return QStringLiteral("the connection timed out");
  case QWebEngineDownloadRequest::ServerUnauthorized:
  case QWebEngineDownloadRequest::ServerForbidden:
    return QStringLiteral("the server refused it");
  default:
    break;
  }
  // The runtime's reasons come in groups of ten, and Qt's list lacks some of them (38: the
  // server sent less than it announced).
  constexpr int ServerContentLengthMismatch = 38;
  const int reason = FDownload->interruptReason();
  if (reason > 0 && reason < 20)
    return QStringLiteral("the file could not be written");
  if ((reason >= 20 && reason < 30) || reason == ServerContentLengthMismatch)
    return QStringLiteral("the connection broke off");
  if (reason >= 30 && reason < 40)
    return QStringLiteral("the server failed");
  return FDownload->interruptReasonString();
}

void IBeforeDownloadCallback::Cont(const QString &downloadPath, bool showDialog) {
  QFileInfo target(downloadPath);
  if (showDialog) {
    QFileDialog dialog(FDialogParent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(target.absolutePath());
    dialog.selectFile(target.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      FDownload->cancel();
      return;
    }
    target.setFile(dialog.selectedFiles().constFirst());
  }
  // Directory and bare name are both set, so the runtime never joins a name of its own to them.
  FDownload->setDownloadDirectory(target.absolutePath());
  FDownload->setDownloadFileName(target.fileName());
  FDownload->accept();
}
