// SPDX-License-Identifier: MIT
#include "tests/signon/negotiateserver.h"

bool NegotiateServer::Start(const QProcessEnvironment &environment) {
  return FServer.Start(QStringLiteral(QUILLMERE_TEST_NEGOTIATE_SERVER), {}, environment);
}

QString NegotiateServer::Url(const QString &host, const QString &path) const {
  return QStringLiteral("http://%1:%2%3").arg(host).arg(FServer.Port()).arg(path);
}

QList<NegotiateServer::Request> NegotiateServer::Requests(const QString &host,
                                                          const QString &path) {
  QList<Request> requests;
  for (const QJsonObject &report : FServer.Reports()) {
    const Request request{report.value(QStringLiteral("host")).toString().section(u':', 0, 0),
                          report.value(QStringLiteral("path")).toString(),
                          report.value(QStringLiteral("scheme")).toString(),
                          report.value(QStringLiteral("principal")).toString()};
    if (request.host == host && request.path == path)
      requests << request;
  }
  return requests;
}
