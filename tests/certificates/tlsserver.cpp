// SPDX-License-Identifier: MIT
#include "tests/certificates/tlsserver.h"

// Runs the HTTPS server program with its certificate files as arguments, leaving the third out
// when no client authority is given. Url needs the port of a started server, and Subjects turns
// each report into one string.
bool TlsServer::Start(const QString &certificate, const QString &key,
                      const QString &clientAuthority) {
  QStringList arguments{certificate, key};
  if (!clientAuthority.isEmpty())
    arguments << clientAuthority;
  return FServer.Start(QStringLiteral(QUILLMERE_TEST_TLS_SERVER), arguments);
}

QString TlsServer::Url(const QString &path) const {
  return QStringLiteral("https://127.0.0.1:%1%2").arg(FServer.Port()).arg(path);
}

QStringList TlsServer::Subjects() {
  QStringList subjects;
  for (const QJsonObject &report : FServer.Reports())
    subjects << report.value(QStringLiteral("subject")).toString();
  return subjects;
}
