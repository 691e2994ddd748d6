// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/oneanswer.h"

#include <QString>

#include <optional>

class QAuthenticator;

// The answer to a server or proxy that asks who the person is. Copies share the one question. An
// answer during the event goes out with the request. The runtime cannot wait for a later one:
// when the event ends unanswered the sign-in is cancelled, the page shows the server's own answer,
// and credentials given later go out when the browser tries again, which it then does at once.
class IAuthCallback {
public:
  using TLater = std::function<void(const QString &username, const QString &password)>;

  IAuthCallback(QAuthenticator *authenticator, TLater later);

  // Sends exactly these credentials.
  void Cont(const QString &username, const QString &password) const;
  void Cancel() const;
  // The event is over: the authenticator is the runtime's again.
  void EndEvent() const;

private:
  struct TCredentials {
    QString UserName;
    QString Password;
  };

  // The runtime's authenticator while its event lasts; null after it.
  std::shared_ptr<QAuthenticator *> FAuthenticator;
  // None: the sign-in is cancelled.
  TOneAnswer<std::optional<TCredentials>> FAnswer;
};
