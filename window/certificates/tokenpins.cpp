// SPDX-License-Identifier: MIT
#include "window/certificates/tokenpins.h"

#include "window/certificates/tokenpindialog.h"

#include <QLineEdit>

TTokenPins::TTokenPins(QWidget *window)
    : FWindow(window),
      FQuestions(TQuestions::TTurns::OneAtATime,
                 [this](const QString &, TTokenPinRequest &request) { AskTokenPin(request); }) {
  connect(TTokenPinPrompt::Instance(), &TTokenPinPrompt::OnTokenPin, this, &TTokenPins::TokenPin);
}

void TTokenPins::TokenPin(const TTokenPinRequest &request, const ITokenPinCallback &callback) {
  // Without a window to ask in, no PIN goes to the token and no certificate to the server.
  if (!FWindow->isVisible())
    return;
  FQuestions.Add(request.TokenName, request, callback);
}

void TTokenPins::AskTokenPin(const TTokenPinRequest &request) {
  // Modal to the person only: the engine goes on while they type.
  auto *dialog = new TTokenPinDialog(request, FWindow);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, dialog, token = request.TokenName](int result) {
    FQuestions.Answer(token, [result, dialog](const ITokenPinCallback &callback) {
      if (result == QDialog::Accepted)
        callback.Cont(dialog->Pin());
      else
        callback.Cancel();
    });
    dialog->edPin->clear();
  });
  dialog->open();
}
