// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks the person for a user name and password for a server or proxy. It keeps nothing: what was
// typed lives only as long as the dialog.
class TSignInDialog : public QDialog {
  Q_OBJECT
public:
  TSignInDialog(bool isProxy, const QString &host, const QString &realm, QWidget *parent);

  QString UserName() const;
  QString Password() const;

  QLabel *lblPrompt;
  QLineEdit *edUserName;
  QLineEdit *edPassword;
  QPushButton *btnSignIn;
  QPushButton *btnCancel;
};
