// SPDX-License-Identifier: MIT
#include "tests/signon/negotiateserver.h"

// Runs the test's web servers through FServers and turns the JSON reports they send back into
// typed requests, which tests look up by server, host and path.
bool NegotiateServer::Start(const QProcessEnvironment &environment, const QString &certificate,
                            const QString &key) {
  return FServers.Start(QStringLiteral(QUILLMERE_TEST_NEGOTIATE_SERVER), {certificate, key},
                        environment, 2);
}

QString NegotiateServer::Url(const QString &server, const QString &host,
                             const QString &path) const {
  // The path is filled in last, so a percent sign in it is not taken for a placeholder.
  return QStringLiteral("%1://%2:%3%4").arg(server, host).arg(FServers.Port(server)).arg(path);
}

QList<NegotiateServer::Request>
NegotiateServer::Requests(const QString &server, const QString &host, const QString &path) {
  QList<Request> requests;
  for (const QJsonObject &report : FServers.Reports()) {
    const Request request{report.value(QStringLiteral("host")).toString().section(u':', 0, 0),
                          report.value(QStringLiteral("path")).toString(),
                          report.value(QStringLiteral("scheme")).toString(),
                          report.value(QStringLiteral("principal")).toString()};
    if (report.value(QStringLiteral("server")).toString() == server && request.host == host &&
        request.path == path)
      requests << request;
  }
  return requests;
}
