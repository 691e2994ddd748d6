// SPDX-License-Identifier: MIT
#include "window/downloads/savedialogs.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/callbacks/filedialogcallback.h"
#include "window/controls/spoken.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

#include <utility>

namespace {

// Qt's dialog names its controls; these say what each is for here. The controls are found by the
// names Qt gives them.
void DescribeControls(QFileDialog *dialog) {
  const std::pair<const char *, QString> spoken[] = {
      {"lookInCombo", QStringLiteral("The folder the download is saved in")},
      {"treeView", QStringLiteral("The folder's files and folders")},
      {"listView", QStringLiteral("The folder's files and folders")},
      {"fileNameEdit", QStringLiteral("The name the download is saved under")},
      {"fileTypeCombo", QStringLiteral("Which files the folder's list shows")}};
  for (const auto &[name, description] : spoken)
    if (auto *control = dialog->findChild<QWidget *>(QLatin1String(name)))
      control->setAccessibleDescription(description);
  if (auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
    if (QPushButton *save = buttons->button(QDialogButtonBox::Save))
      save->setAccessibleDescription(QStringLiteral("Save the download there"));
    if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
      cancel->setAccessibleDescription(QStringLiteral("Do not download the file"));
  }
}

} // namespace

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
  DescribeControls(dialog);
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
