// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/oneanswer.h"
#include "platform/certificates/tokenpinrequest.h"

#include <QObject>
#include <QString>

// The answer to one PIN request. Copies share the one request; when the last copy goes without an
// answer, the request is cancelled.
class ITokenPinCallback {
public:
  // Receives the PIN, or none when the request was cancelled.
  using TAnswer = std::function<void(const std::optional<QByteArray> &pin)>;

  explicit ITokenPinCallback(TAnswer answer);

  void Cont(const QString &pin) const;
  void Cancel() const;

private:
  TOneAnswer<std::optional<QByteArray>> FAnswer;
};

// Raises a token's PIN requests in the application's thread. The certificate library asks on its
// own threads and waits for the answer there; a request made in the application's thread, or with
// no one listening, is cancelled at once, since waiting there would stop the window.
class TTokenPinPrompt : public QObject {
  Q_OBJECT

public:
  // Made in the application's thread, by whoever answers; until then no request is raised.
  static TTokenPinPrompt *Instance();

signals:
  void OnTokenPin(const TTokenPinRequest &request, const ITokenPinCallback &callback);

private:
  using QObject::QObject;
};
