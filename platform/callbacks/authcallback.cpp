// SPDX-License-Identifier: MIT
#include "platform/callbacks/authcallback.h"

#include <QAuthenticator>

IAuthCallback::IAuthCallback(QAuthenticator *authenticator, TLater later)
    : FAuthenticator(std::make_shared<QAuthenticator *>(authenticator)),
      FAnswer(
          [event = FAuthenticator,
           later = std::move(later)](const std::optional<TCredentials> &credentials) {
            if (!credentials)
              return;
            if (QAuthenticator *authenticator = *event) {
              authenticator->setUser(credentials->UserName);
              authenticator->setPassword(credentials->Password);
            } else {
              later(credentials->UserName, credentials->Password);
            }
          },
          std::nullopt) {
  // The runtime cancels only for a null authenticator; one it handed out untouched (it carries
  // the realm) would send an empty user name and password.
  *authenticator = QAuthenticator();
}

void IAuthCallback::Cont(const QString &username, const QString &password) const {
  FAnswer.Give(TCredentials{username, password});
}

void IAuthCallback::Cancel() const { FAnswer.Give(std::nullopt); }

void IAuthCallback::EndEvent() const { *FAuthenticator = nullptr; }
