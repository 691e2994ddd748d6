// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

// A server of the test's own, a script of Debian's Python run for the test and ended with it. It
// prints {"port": N} once it listens on 127.0.0.1, then one JSON object per line for each thing it
// saw, before it answers: what the browser has seen is in the pipe.
class ReportingServer {
public:
  ~ReportingServer();

  // False, with a warning naming the server, when it does not start.
  bool Start(const QString &script, const QStringList &arguments,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
  quint16 Port() const { return FPort; }
  // Every report so far, in the order they came.
  QList<QJsonObject> Reports();

private:
  void ReadReports();

  QProcess FProcess;
  quint16 FPort = 0;
  QList<QJsonObject> FReports;
};
