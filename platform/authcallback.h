#pragma once

#include <QString>

class QAuthenticator;

// The answer to a server or proxy that asks who the person is, valid only during the event that
// hands it out. Unless it is continued during the event, the sign-in is cancelled: nothing is
// sent, and the page shows the server's own answer.
class IAuthCallback {
public:
  explicit IAuthCallback(QAuthenticator *authenticator);

  // Sends exactly these credentials.
  void Cont(const QString &username, const QString &password);
  void Cancel();

private:
  QAuthenticator *FAuthenticator;
};
