#pragma once

#include <QProcess>
#include <QStringList>

#include <cstdint>

// One run of the built program, started as a user would start it, observed from outside.
class ProgramRun {
public:
  // The environment a run starts from: this one, with the service host mapped to a local port.
  static QProcessEnvironment Environment(quint16 servicePort);

  ~ProgramRun();

  void Start(const QProcessEnvironment &environment, const QString &wrapper = {},
             const QStringList &wrapperArguments = {});
  qint64 Pid() const { return FProcess.processId(); }
  QProcess &Process() { return FProcess; }

  // The program's viewable top-level window, 0 while there is none.
  uint32_t MainWindow() const;
  // Every process started below the program, with their pids.
  QList<qint64> Descendants() const;
  // Closes the window as its close button would and answers the exit code (-1: still running).
  int CloseAndWait(int timeoutMs = 30000);

private:
  QProcess FProcess;
};
