// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class IBrowser;
class IFileDialogCallback;
class QWidget;
class TBrowserControl;

// Asks the person where a download goes, in a save dialog of its own for each download. The
// download goes on meanwhile.
class TSaveDialogs : public QObject {
  Q_OBJECT
public:
  TSaveDialogs(QWidget *window, TBrowserControl *crm);

private:
  void crmFileDialog(IBrowser *browser, const QString &defaultFilePath,
                     const IFileDialogCallback &callback);

  QWidget *FWindow;
};
