// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/certificates/tokenpin.h"
#include "window/tokenpindialog.h"

#include <QLineEdit>

void TMainForm::BindTokenPins() {
  connect(TTokenPinPrompt::Instance(), &TTokenPinPrompt::OnTokenPin, this, &TMainForm::TokenPin);
}

void TMainForm::TokenPin(const TTokenPinRequest &request, const ITokenPinCallback &callback) {
  // Without a window to ask in, no PIN goes to the token and no certificate to the server.
  if (!isVisible())
    return;
  // Requests that come while the person answers one get the same answer.
  FTokenPinCallbacks.push_back(callback);
  if (FTokenPinDialog)
    return;
  // Modal to the person only: the engine goes on while they type.
  FTokenPinDialog = new TTokenPinDialog(request, this);
  FTokenPinDialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(FTokenPinDialog, &QDialog::finished, this,
          [this, dialog = FTokenPinDialog.data()](int result) {
            for (const ITokenPinCallback &waiting : std::exchange(FTokenPinCallbacks, {})) {
              if (result == QDialog::Accepted)
                waiting.Cont(dialog->Pin());
              else
                waiting.Cancel();
            }
            dialog->edPin->clear();
          });
  FTokenPinDialog->open();
}
