// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/certificates/tokenpin.h"
#include "window/certificates/tokenpindialog.h"

#include <QLineEdit>

#include <algorithm>

void TMainForm::BindTokenPins() {
  connect(TTokenPinPrompt::Instance(), &TTokenPinPrompt::OnTokenPin, this, &TMainForm::TokenPin);
}

void TMainForm::TokenPin(const TTokenPinRequest &request, const ITokenPinCallback &callback) {
  // Without a window to ask in, no PIN goes to the token and no certificate to the server.
  if (!isVisible())
    return;
  const auto waiting = std::find_if(FTokenPinQuestions.begin(), FTokenPinQuestions.end(),
                                    [&request](const TTokenPinQuestion &question) {
                                      return question.request.TokenName == request.TokenName;
                                    });
  if (waiting != FTokenPinQuestions.end()) {
    waiting->callbacks.push_back(callback);
    return;
  }
  FTokenPinQuestions.push_back({request, {callback}});
  if (FTokenPinQuestions.size() == 1)
    AskTokenPin();
}

void TMainForm::AskTokenPin() {
  // Modal to the person only: the engine goes on while they type.
  auto *dialog = new TTokenPinDialog(FTokenPinQuestions.front().request, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
    const TTokenPinQuestion question = FTokenPinQuestions.front();
    FTokenPinQuestions.erase(FTokenPinQuestions.begin());
    for (const ITokenPinCallback &callback : question.callbacks) {
      if (result == QDialog::Accepted)
        callback.Cont(dialog->Pin());
      else
        callback.Cancel();
    }
    dialog->edPin->clear();
    if (!FTokenPinQuestions.empty())
      AskTokenPin();
  });
  dialog->open();
}
