// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/clientcertificatecallback.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// Asks the person which of their certificates to send to a server that asks for one.
class TClientCertificateDialog : public QDialog {
  Q_OBJECT
public:
  TClientCertificateDialog(const QString &host, const QList<TClientCertificate> &certificates,
                           QWidget *parent);

  // The index of the chosen certificate; -1 when none is selected.
  int SelectedIndex() const;

  QLabel *lblPrompt;
  QTreeWidget *lvCertificates;
  QPushButton *btnUse;
  QPushButton *btnCancel;
};
