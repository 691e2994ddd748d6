// SPDX-License-Identifier: MIT
#include "tests/signon/negotiateserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

NegotiateServer::~NegotiateServer() {
  if (FProcess.state() != QProcess::NotRunning) {
    FProcess.kill();
    FProcess.waitForFinished(10000);
  }
}

bool NegotiateServer::Start(const QProcessEnvironment &environment) {
  FProcess.setProcessEnvironment(environment);
  // What goes wrong in the server shows in the test's output.
  FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // python3-gssapi is a module of Debian's own interpreter.
  FProcess.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUILLMERE_TEST_NEGOTIATE_SERVER)});
  if (!QTest::qWaitFor(
          [this] {
            ReadReports();
            return FPort != 0 || FProcess.state() == QProcess::NotRunning;
          },
          20000) ||
      FPort == 0) {
    qWarning("The SPNEGO server did not start");
    return false;
  }
  return true;
}

QString NegotiateServer::Url(const QString &host, const QString &path) const {
  return QStringLiteral("http://%1:%2%3").arg(host).arg(FPort).arg(path);
}

QList<NegotiateServer::Request> NegotiateServer::Requests(const QString &host,
                                                          const QString &path) {
  ReadReports();
  QList<Request> requests;
  for (const Request &request : FRequests)
    if (request.host == host && request.path == path)
      requests << request;
  return requests;
}

void NegotiateServer::ReadReports() {
  // The server reports a request before it answers: what the browser has seen is in the pipe.
  while (FProcess.waitForReadyRead(0)) {
  }
  while (FProcess.canReadLine()) {
    const QJsonObject report = QJsonDocument::fromJson(FProcess.readLine()).object();
    if (report.contains(QStringLiteral("port"))) {
      FPort = static_cast<quint16>(report.value(QStringLiteral("port")).toInt());
      continue;
    }
    FRequests << Request{report.value(QStringLiteral("host")).toString().section(u':', 0, 0),
                         report.value(QStringLiteral("path")).toString(),
                         report.value(QStringLiteral("scheme")).toString(),
                         report.value(QStringLiteral("principal")).toString()};
  }
}
