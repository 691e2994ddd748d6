// SPDX-License-Identifier: MIT
#include "window/certificates/clientcertificatedialog.h"

#include "window/controls/spoken.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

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
  // Wide enough for every column, with room for a scroll bar, as far as the screen allows.
  int width =
      2 * lvCertificates->frameWidth() + lvCertificates->verticalScrollBar()->sizeHint().width();
  const QAbstractItemView *view = lvCertificates;
  for (int column = 0; column < lvCertificates->columnCount(); ++column)
    width += std::max(lvCertificates->header()->sectionSizeHint(column),
                      view->sizeHintForColumn(column));
  const QScreen *shownOn = parent ? parent->screen() : screen();
  lvCertificates->setMinimumWidth(std::min(width, shownOn->availableGeometry().width() * 9 / 10));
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
  SetSpoken(lvCertificates, QStringLiteral("Certificates"),
            QStringLiteral("Your certificates that the server accepts: who it was issued to, "
                           "by whom, and until when it is valid"));
  SetSpoken(btnUse, QStringLiteral("Use"), QStringLiteral("Send the chosen certificate"));
  SetSpoken(btnCancel, QStringLiteral("Cancel"), QStringLiteral("Send no certificate"));
  lvCertificates->setFocus();
}

int TClientCertificateDialog::SelectedIndex() const {
  return lvCertificates->indexOfTopLevelItem(lvCertificates->currentItem());
}
