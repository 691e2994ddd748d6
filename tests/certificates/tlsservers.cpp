// SPDX-License-Identifier: MIT
#include "tests/certificates/tlsservers.h"

#include <QJsonDocument>
#include <QJsonObject>

// Runs several HTTPS servers in one process, which gets their whole description as a single
// compact JSON argument and is expected to open as many ports as there are entries. Afterwards a
// server is known by its name: Url looks up its port, while Requests and RefusedHandshakes go
// through the reports that all servers share and pick out its own.
bool TlsServers::Start(const QJsonArray &servers) {
  return FServers.Start(QStringLiteral(QUILLMERE_TEST_TLS_SERVER),
                        {QString::fromUtf8(QJsonDocument(servers).toJson(QJsonDocument::Compact))},
                        QProcessEnvironment::systemEnvironment(), static_cast<int>(servers.size()));
}

QString TlsServers::Url(const QString &server, const QString &host, const QString &path) const {
  return QStringLiteral("https://%1:%2%3").arg(host).arg(FServers.Port(server)).arg(path);
}

QList<TlsServers::Request> TlsServers::Requests(const QString &server, const QString &host,
                                                const QString &path) {
  QList<Request> requests;
  for (const QJsonObject &report : FServers.Reports()) {
    const Request request{report.value(QStringLiteral("name")).toString(),
                          report.value(QStringLiteral("host")).toString(),
                          report.value(QStringLiteral("path")).toString(),
                          report.value(QStringLiteral("subject")).toString()};
    // A field that a report lacks reads as an empty string, so such a report cannot match a path
    // like /page.
    if (request.server == server && request.host == host && request.path == path)
      requests << request;
  }
  return requests;
}

int TlsServers::RefusedHandshakes(const QString &server) {
  int refused = 0;
  for (const QJsonObject &report : FServers.Reports()) {
    // The key's presence counts, whatever its value.
    if (report.value(QStringLiteral("name")).toString() == server &&
        report.contains(QStringLiteral("refused")))
      ++refused;
  }
  return refused;
}
