// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A token (smart card) that needs its PIN before the engine can use a key on it.
struct TTokenPinRequest {
  QString TokenName;
  bool Retry = false;    // the PIN given before was wrong
  bool CountLow = false; // the token has counted wrong PINs
  bool FinalTry = false; // one more wrong PIN locks the token
};

namespace TokenPins {

// Asks the person through the prompt and waits for the answer: the PIN, or none when the person
// cancelled or could not be asked. Call it on a thread other than the application's.
std::optional<QByteArray> Ask(const TTokenPinRequest &request);

} // namespace TokenPins
