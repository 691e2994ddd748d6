// SPDX-License-Identifier: MIT
#include "window/downloads/savedialogs.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/callbacks/filedialogcallback.h"
#include "window/controls/spoken.h"

#include <QFileDialog>

TSaveDialogs::TSaveDialogs(QWidget *window, TBrowserControl *crm) : FWindow(window) {
  connect(crm, &TBrowserControl::OnFileDialog, this, &TSaveDialogs::crmFileDialog);
}

void TSaveDialogs::crmFileDialog(IBrowser *, const QString &defaultFilePath,
                                 const IFileDialogCallback &callback) {
  // Modal to the person only: the engine goes on while they choose.
  auto *dialog = new QFileDialog(FWindow);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  SetSpoken(dialog, QStringLiteral("Save download"),
            QStringLiteral("Choose the folder and the name for the downloaded file"));
  const QFileInfo target(defaultFilePath);
  dialog->setDirectory(target.absolutePath());
  dialog->selectFile(target.fileName());
  // The answer goes with the dialog.
  connect(dialog, &QDialog::finished, dialog, [dialog, callback](int result) {
    if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
      callback.Cont(dialog->selectedFiles().constFirst());
    else
      callback.Cancel();
  });
  dialog->open();
}
