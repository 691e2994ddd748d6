// SPDX-License-Identifier: MIT
#include "window/certificates/clientcertificatedialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TClientCertificateDialog::TClientCertificateDialog(const QString &host,
                                                   const QList<TClientCertificate> &certificates,
                                                   QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Client certificate"));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  // The host comes from the network and names come from certificates: plain text, never markup.
  lblPrompt = new QLabel(
      QStringLiteral("%1 asks for a certificate that shows who you are. Choose the one to send:")
          .arg(host),
      this);
  lblPrompt->setTextFormat(Qt::PlainText);
  lblPrompt->setWordWrap(true);
  layout->addWidget(lblPrompt);

  lvCertificates = new QTreeWidget(this);
  lvCertificates->setRootIsDecorated(false);
  lvCertificates->setHeaderLabels(
      {QStringLiteral("Issued to"), QStringLiteral("Issued by"), QStringLiteral("Valid until")});
  for (const TClientCertificate &certificate : certificates)
    lvCertificates->addTopLevelItem(
        new QTreeWidgetItem({certificate.Subject, certificate.Issuer,
                             QLocale::system().toString(certificate.ValidUntil.toLocalTime().date(),
                                                        QLocale::LongFormat)}));
  lvCertificates->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  lvCertificates->setCurrentItem(lvCertificates->topLevelItem(0));
  layout->addWidget(lvCertificates);

  auto *buttons = new QDialogButtonBox(this);
  btnUse = buttons->addButton(QStringLiteral("Use"), QDialogButtonBox::AcceptRole);
  btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
  btnUse->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lvCertificates, &QTreeWidget::itemActivated, this, &QDialog::accept);
  layout->addWidget(buttons);
  lvCertificates->setFocus();
}

int TClientCertificateDialog::SelectedIndex() const {
  return lvCertificates->indexOfTopLevelItem(lvCertificates->currentItem());
}
