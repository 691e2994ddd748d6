#include "platform/downloaditem.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWebEngineDownloadRequest>

bool IDownloadItem::IsInProgress() const {
  return FDownload->state() == QWebEngineDownloadRequest::DownloadInProgress;
}

int IDownloadItem::GetPercentComplete() const {
  const qint64 total = FDownload->totalBytes();
  if (total <= 0)
    return -1;
  return static_cast<int>(FDownload->receivedBytes() * 100 / total);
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
