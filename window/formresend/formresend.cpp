// SPDX-License-Identifier: MIT
#include "window/formresend/formresend.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "window/controls/spoken.h"

#include <QMessageBox>
#include <QPushButton>

TFormResend::TFormResend(QWidget *window, TBrowserControl *crm)
    : FWindow(window), FCrm(crm),
      FQuestions(TQuestions::TTurns::OneAtATime,
                 [this](const int &browserId, QPointer<QMessageBox> &box) {
                   AskFormResend(browserId, box);
                 }) {
  connect(crm, &TBrowserControl::OnFormResend, this, &TFormResend::crmFormResend);
}

void TFormResend::crmFormResend(IBrowser *browser, const IFormResendCallback &callback) {
  // Without a window to ask in, nothing is sent.
  if (!FCrm->ShowsBrowser(browser) || !FWindow->isVisible())
    return;
  FQuestions.Add(browser->GetIdentifier(), nullptr, callback);
}

void TFormResend::AskFormResend(int browserId, QPointer<QMessageBox> &box) {
  // Over the window, without an event loop of its own: the engine goes on while it is open.
  box = new QMessageBox(QMessageBox::Question, QStringLiteral("Send the form again"),
                        QStringLiteral("This page was the answer to a form. Send the form again?"),
                        QMessageBox::NoButton, FWindow);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton *sendAgain = box->addButton(QStringLiteral("Send again"), QMessageBox::AcceptRole);
  QPushButton *cancel = box->addButton(QMessageBox::Cancel);
  SetSpoken(sendAgain, QStringLiteral("Send again"),
            QStringLiteral("Send the form's data again to reload the page"));
  SetSpoken(cancel, QStringLiteral("Cancel"), QStringLiteral("Do not send the form again"));
  box->setDefaultButton(cancel);
  box->setEscapeButton(cancel);
  connect(box, &QMessageBox::finished, this, [this, box = box.data(), sendAgain, browserId] {
    const bool resend = box->clickedButton() == sendAgain;
    FQuestions.Answer(browserId, [resend](const IFormResendCallback &callback) {
      if (resend)
        callback.Cont();
      else
        callback.Cancel();
    });
  });
  box->open();
}
