// SPDX-License-Identifier: MIT
#include "window/pagequestions/signindialog.h"

#include "window/controls/spoken.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString PromptText(bool isProxy, const QString &host, const QString &realm) {
  if (isProxy)
    return QStringLiteral("The proxy %1 asks you to sign in.").arg(host);
  if (realm.isEmpty())
    return QStringLiteral("%1 asks you to sign in.").arg(host);
  return QStringLiteral("%1 asks you to sign in to \"%2\".").arg(host, realm);
}

} // namespace

TSignInDialog::TSignInDialog(bool isProxy, const QString &host, const QString &realm,
                             QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Sign in"));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  // Host and realm come from the network: shown as they are, never as markup.
  lblPrompt = new QLabel(PromptText(isProxy, host, realm), this);
  lblPrompt->setTextFormat(Qt::PlainText);
  lblPrompt->setWordWrap(true);
  layout->addWidget(lblPrompt);

  auto *fields = new QFormLayout();
  edUserName = new QLineEdit(this);
  fields->addRow(QStringLiteral("User name:"), edUserName);
  edPassword = new QLineEdit(this);
  edPassword->setEchoMode(QLineEdit::Password);
  fields->addRow(QStringLiteral("Password:"), edPassword);
  layout->addLayout(fields);

  auto *buttons = new QDialogButtonBox(this);
  btnSignIn = buttons->addButton(QStringLiteral("Sign in"), QDialogButtonBox::AcceptRole);
  btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
  btnSignIn->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  SetSpoken(edUserName, QStringLiteral("User name"), QStringLiteral("Your user name there"));
  SetSpoken(edPassword, QStringLiteral("Password"), QStringLiteral("Your password there"));
  SetSpoken(btnSignIn, QStringLiteral("Sign in"),
            QStringLiteral("Send the user name and password"));
  SetSpoken(btnCancel, QStringLiteral("Cancel"), QStringLiteral("Do not sign in"));
  edUserName->setFocus();
}

QString TSignInDialog::UserName() const { return edUserName->text(); }

QString TSignInDialog::Password() const { return edPassword->text(); }
