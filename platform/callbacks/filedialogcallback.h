// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/oneanswer.h"

#include <QString>

// The answer to a file dialog the browser asks for; it may come at any time after the event.
// Copies share the one question; it is answered once, and cancelled when the last copy goes
// without an answer, so that nothing is ever left waiting.
class IFileDialogCallback {
public:
  // Receives the chosen path, or an empty one when the dialog was cancelled.
  using TAnswer = std::function<void(const QString &filePath)>;

  explicit IFileDialogCallback(TAnswer answer);

  void Cont(const QString &filePath) const;
  void Cancel() const;

private:
  TOneAnswer<QString> FAnswer;
};
