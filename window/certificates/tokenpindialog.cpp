// SPDX-License-Identifier: MIT
#include "window/certificates/tokenpindialog.h"

#include "platform/certificates/tokenpin.h"
#include "window/controls/spoken.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString WarningText(const TTokenPinRequest &request) {
  QStringList lines;
  if (request.Retry)
    lines << QStringLiteral("The PIN was wrong. Try again.");
  if (request.FinalTry)
    lines << QStringLiteral("One more wrong PIN locks the card.");
  else if (request.CountLow)
    lines << QStringLiteral("Wrong PINs have been given: the card will lock after a few more.");
  return lines.join(QLatin1Char('\n'));
}

} // namespace

TTokenPinDialog::TTokenPinDialog(const TTokenPinRequest &request, QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("PIN"));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  // The token names itself: shown as it is, never as markup.
  lblPrompt = new QLabel(
      QStringLiteral("Enter the PIN of \"%1\" to use your certificate.").arg(request.TokenName),
      this);
  lblPrompt->setTextFormat(Qt::PlainText);
  lblPrompt->setWordWrap(true);
  layout->addWidget(lblPrompt);
  lblWarning = new QLabel(WarningText(request), this);
  lblWarning->setTextFormat(Qt::PlainText);
  lblWarning->setVisible(!lblWarning->text().isEmpty());
  layout->addWidget(lblWarning);

  auto *fields = new QFormLayout();
  edPin = new QLineEdit(this);
  edPin->setEchoMode(QLineEdit::Password);
  fields->addRow(QStringLiteral("PIN:"), edPin);
  layout->addLayout(fields);

  auto *buttons = new QDialogButtonBox(this);
  btnOk = buttons->addButton(QDialogButtonBox::Ok);
  btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
  btnOk->setDefault(true);
  // An empty PIN would cost the token a try.
  btnOk->setEnabled(false);
  connect(edPin, &QLineEdit::textChanged, btnOk,
          [this](const QString &pin) { btnOk->setEnabled(!pin.isEmpty()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  SetSpoken(edPin, QStringLiteral("PIN"), QStringLiteral("The PIN of the card"));
  SetSpoken(btnOk, QStringLiteral("OK"), QStringLiteral("Use the certificate with this PIN"));
  SetSpoken(btnCancel, QStringLiteral("Cancel"), QStringLiteral("Do not use the card"));
  edPin->setFocus();
}

QString TTokenPinDialog::Pin() const { return edPin->text(); }
