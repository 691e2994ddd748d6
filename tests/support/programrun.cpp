// SPDX-License-Identifier: MIT
#include "tests/support/programrun.h"

#include "tests/support/httpserver.h"
#include "tests/support/processtree.h"
#include "tests/support/x11windows.h"

#include <QTest>

#include <signal.h>

QProcessEnvironment ProgramRun::Environment(quint16 servicePort) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(
      QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
      QStringLiteral("--host-resolver-rules=\"MAP " QUILLMERE_SERVICE_HOST " 127.0.0.1:%1\"")
          .arg(servicePort));
  return environment;
}

void ProgramRun::ServeLoginPage(TestHttpServer &server, bool held) {
  TestHttpServer::Response page;
  page.body = "<html><body>login<script>addEventListener('load', () => "
              "{ new Image().src = '/loaded'; });</script></body></html>";
  page.held = held;
  server.Route("/login.aspx", page);
  server.Route("/loaded", TestHttpServer::Response{});
}

ProgramRun::~ProgramRun() {
  if (FProcess.state() != QProcess::NotRunning) {
    ::kill(-FProcess.processId(), SIGKILL);
    FProcess.kill();
    FProcess.waitForFinished(10000);
  }
}

void ProgramRun::Start(const QProcessEnvironment &environment, const QString &wrapper,
                       const QStringList &wrapperArguments, const QStringList &arguments) {
  const QString program = qEnvironmentVariable("QUILLMERE_BINARY");
  FProcess.setProcessEnvironment(environment);
  // A process group of its own, so that nothing of a failed run survives it.
  FProcess.setChildProcessModifier([] { ::setpgid(0, 0); });
  if (wrapper.isEmpty())
    FProcess.start(program, arguments);
  else
    FProcess.start(wrapper, wrapperArguments + QStringList{program} + arguments);
  FProcess.waitForStarted();
}

uint32_t ProgramRun::MainWindow() const {
  const QList<qint64> programPids = QList<qint64>{Pid()} + Descendants();
  for (const X11Windows::TopLevel &window : X11Windows::List()) {
    if (window.viewable && programPids.contains(window.pid))
      return window.id;
  }
  return 0;
}

QList<qint64> ProgramRun::Descendants() const { return DescendantsOf(Pid()); }

int ProgramRun::CloseAndWait(int timeoutMs) {
  FCloseRequest.clear();
  if (!QTest::qWaitFor([this] { return MainWindow() != 0; }, 10000)) {
    FCloseRequest = "no window to close";
    return -1;
  }
  // One request, as one click on the close button: the first must close the window.
  const uint32_t window = MainWindow();
  FCloseRequest = QByteArray("the close request to window 0x") + QByteArray::number(window, 16) +
                  (X11Windows::RequestClose(window) ? " reached the program"
                                                    : " was refused by the display server");
  FProcess.waitForFinished(timeoutMs);
  if (FProcess.state() != QProcess::NotRunning || FProcess.exitStatus() != QProcess::NormalExit)
    return -1;
  return FProcess.exitCode();
}

QByteArray ProgramRun::Diagnostics() {
  const QByteArray state = FProcess.state() != QProcess::NotRunning ? "still running"
                           : FProcess.exitStatus() == QProcess::CrashExit
                               ? "crashed"
                               : "exited with " + QByteArray::number(FProcess.exitCode());
  const QByteArray close = FCloseRequest.isEmpty() ? QByteArray() : FCloseRequest + "; ";
  return close + state + "\n" + FProcess.readAllStandardError().right(3000);
}
