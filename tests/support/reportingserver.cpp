// SPDX-License-Identifier: MIT
#include "tests/support/reportingserver.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>

ReportingServer::~ReportingServer() {
  if (FProcess.state() != QProcess::NotRunning) {
    FProcess.kill();
    FProcess.waitForFinished(10000);
  }
}

bool ReportingServer::Start(const QString &script, const QStringList &arguments,
                            const QProcessEnvironment &environment, int servers) {
  FProcess.setProcessEnvironment(environment);
  // What goes wrong in the server shows in the test's output.
  FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Debian's own interpreter has Debian's Python modules.
  FProcess.start(QStringLiteral("/usr/bin/python3"), QStringList{script} + arguments);
  if (!QTest::qWaitFor(
          [this, servers] {
            ReadReports();
            return FPorts.size() == servers || FProcess.state() == QProcess::NotRunning;
          },
          20000) ||
      FPorts.size() != servers) {
    qWarning("The server %s did not start", qPrintable(QFileInfo(script).fileName()));
    return false;
  }
  return true;
}

QList<QJsonObject> ReportingServer::Reports() {
  ReadReports();
  return FReports;
}

void ReportingServer::ReadReports() {
  while (FProcess.waitForReadyRead(0)) {
  }
  while (FProcess.canReadLine()) {
    const QJsonObject report = QJsonDocument::fromJson(FProcess.readLine()).object();
    if (report.contains(QStringLiteral("port")))
      FPorts.insert(report.value(QStringLiteral("name")).toString(),
                    static_cast<quint16>(report.value(QStringLiteral("port")).toInt()));
    else
      FReports << report;
  }
}
