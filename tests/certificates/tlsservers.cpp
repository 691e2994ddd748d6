// SPDX-License-Identifier: MIT
#include "tests/certificates/tlsservers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

TlsServers::~TlsServers() {
  if (FProcess.state() == QProcess::NotRunning)
    return;
  FProcess.kill();
  FProcess.waitForFinished(10000);
}

bool TlsServers::Start(const QJsonArray &servers) {
  FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  FProcess.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUILLMERE_TEST_TLS_SERVER),
                  QString::fromUtf8(QJsonDocument(servers).toJson(QJsonDocument::Compact))});
  const bool started = QTest::qWaitFor(
      [&] {
        ReadReports();
        return FPorts.size() == servers.size() || FProcess.state() == QProcess::NotRunning;
      },
      20000);
  if (started && FPorts.size() == servers.size())
    return true;
  qWarning("The HTTPS servers did not start");
  return false;
}

QString TlsServers::Url(const QString &server, const QString &host, const QString &path) const {
  return QStringLiteral("https://%1:%2%3").arg(host).arg(FPorts.value(server)).arg(path);
}

QList<TlsServers::Request> TlsServers::Requests(const QString &server, const QString &host,
                                                const QString &path) {
  ReadReports();
  QList<Request> requests;
  for (const Request &request : std::as_const(FRequests))
    if (request.server == server && request.host == host && request.path == path)
      requests << request;
  return requests;
}

void TlsServers::ReadReports() {
  // A server reports a request before it answers: what the browser has seen is in the pipe.
  while (FProcess.waitForReadyRead(0)) {
  }
  while (FProcess.canReadLine()) {
    const QJsonObject report = QJsonDocument::fromJson(FProcess.readLine()).object();
    const QString server = report.value(QStringLiteral("name")).toString();
    if (report.contains(QStringLiteral("port")))
      FPorts.insert(server, static_cast<quint16>(report.value(QStringLiteral("port")).toInt()));
    else
      FRequests << Request{server, report.value(QStringLiteral("host")).toString(),
                           report.value(QStringLiteral("path")).toString(),
                           report.value(QStringLiteral("subject")).toString()};
  }
}
