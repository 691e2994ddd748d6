// SPDX-License-Identifier: MIT
#include "platform/callbacks/authcallback.h"

#include <QAuthenticator>

class IAuthCallback::TQuestion {
public:
  // The runtime cancels only for a null authenticator; one it handed out untouched (it carries
  // the realm) would send an empty user name and password.
  TQuestion(QAuthenticator *authenticator, TLater later)
      : FAuthenticator(authenticator), FLater(std::move(later)) {
    *FAuthenticator = QAuthenticator();
  }

  void Answer(const QString &username, const QString &password) {
    if (FAnswered)
      return;
    FAnswered = true;
    if (FAuthenticator) {
      FAuthenticator->setUser(username);
      FAuthenticator->setPassword(password);
    } else {
      FLater(username, password);
    }
  }

  void Cancel() { FAnswered = true; }

  void EndEvent() { FAuthenticator = nullptr; }

private:
  QAuthenticator *FAuthenticator;
  TLater FLater;
  bool FAnswered = false;
};

IAuthCallback::IAuthCallback(QAuthenticator *authenticator, TLater later)
    : FQuestion(std::make_shared<TQuestion>(authenticator, std::move(later))) {}

void IAuthCallback::Cont(const QString &username, const QString &password) const {
  FQuestion->Answer(username, password);
}

void IAuthCallback::Cancel() const { FQuestion->Cancel(); }

void IAuthCallback::EndEvent() const { FQuestion->EndEvent(); }
