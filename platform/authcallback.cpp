#include "platform/authcallback.h"

#include <QAuthenticator>

IAuthCallback::IAuthCallback(QAuthenticator *authenticator) : FAuthenticator(authenticator) {
  Cancel();
}

void IAuthCallback::Cont(const QString &username, const QString &password) {
  FAuthenticator->setUser(username);
  FAuthenticator->setPassword(password);
}

// The runtime cancels only for a null authenticator; one it handed out untouched (it carries the
// realm) would send an empty user name and password.
void IAuthCallback::Cancel() { *FAuthenticator = QAuthenticator(); }
