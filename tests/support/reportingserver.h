// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

// Servers of the test's own, a script of Debian's Python run for the test and ended with it. It
// prints {"port": N} (with "name" when it runs several) once each listens on 127.0.0.1, then one
// JSON object per line for each thing it saw, before it answers: what the browser has seen is in
// the pipe.
class ReportingServer {
public:
  ~ReportingServer();

  // Waits until the script's servers listen; false, with a warning naming the script, when they
  // do not.
  bool Start(const QString &script, const QStringList &arguments,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
             int servers = 1);
  quint16 Port(const QString &server = {}) const { return FPorts.value(server); }
  // Every report so far but the ports, in the order they came.
  QList<QJsonObject> Reports();

private:
  void ReadReports();

  QProcess FProcess;
  QHash<QString, quint16> FPorts;
  QList<QJsonObject> FReports;
};
