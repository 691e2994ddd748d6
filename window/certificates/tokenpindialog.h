// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct TTokenPinRequest;

// Asks the person for a smart card's or other token's PIN. The PIN lives only as long as the
// dialog and is never shown.
class TTokenPinDialog : public QDialog {
  Q_OBJECT
public:
  TTokenPinDialog(const TTokenPinRequest &request, QWidget *parent);

  QString Pin() const;

  QLabel *lblPrompt;
  QLabel *lblWarning;
  QLineEdit *edPin;
  QPushButton *btnOk;
  QPushButton *btnCancel;
};
