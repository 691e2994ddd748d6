// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QStringList>

#include <cstdint>

class TestHttpServer;

// One run of the built program, started as a user would start it, observed from outside.
class ProgramRun {
public:
  // The environment a run starts from: this one, with the service host mapped to a local port.
  static QProcessEnvironment Environment(quint16 servicePort);
  // Serves the service's login page, which asks server for "/loaded" once its load event has
  // fired; held, its body waits for TestHttpServer::Release.
  static void ServeLoginPage(TestHttpServer &server, bool held = false);

  ~ProgramRun();

  // Starts the program with arguments, under wrapper and its own arguments when one is given.
  void Start(const QProcessEnvironment &environment, const QString &wrapper = {},
             const QStringList &wrapperArguments = {}, const QStringList &arguments = {});
  qint64 Pid() const { return FProcess.processId(); }
  QProcess &Process() { return FProcess; }

  // The program's viewable top-level window, 0 while there is none.
  uint32_t MainWindow() const;
  // Every process started below the program, with their pids.
  QList<qint64> Descendants() const;
  // Closes the window as one click on its close button would and answers the exit code (-1:
  // still running).
  int CloseAndWait(int timeoutMs = 30000);
  // How the run ended and the end of what it wrote on standard error, for failure messages.
  QByteArray Diagnostics();

private:
  QProcess FProcess;
  // What became of the latest close request, for Diagnostics.
  QByteArray FCloseRequest;
};
