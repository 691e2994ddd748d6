// SPDX-License-Identifier: MIT
#include "chromium.h"

#include "tests/support/httpserver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString Executable() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

void Stop(QProcess &process) {
  process.terminate();
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished(10000);
  }
}

} // namespace

bool ChromiumInstalled() { return !Executable().isEmpty(); }

void StartChromium(QProcess &process, const QTemporaryDir &profile, const QStringList &arguments) {
  // The same engine rights a local:// page has: a file:// page may read other files.
  process.start(Executable(),
                QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                            "--user-data-dir=" + profile.path(), "--allow-file-access-from-files"} +
                    arguments);
}

TChromiumRun ChromiumDumpDom(const QString &url, int timeoutMs) {
  TChromiumRun run;
  QTemporaryDir profile;
  QProcess process;
  QElapsedTimer timer;
  timer.start();
  StartChromium(process, profile, {"--dump-dom", url});
  process.waitForStarted();
  // The document is written in one go after the load; its first bytes mark the result.
  while (timer.elapsed() < timeoutMs && process.state() == QProcess::Running &&
         process.bytesAvailable() == 0)
    process.waitForReadyRead(20);
  if (process.bytesAvailable() > 0) {
    run.answered = true;
    run.seconds = timer.elapsed() / 1000.0;
    run.memory = TreePss(process.processId());
    process.waitForFinished(timeoutMs);
    run.result = process.readAllStandardOutput();
  }
  Stop(process);
  return run;
}

TChromiumRun ChromiumUntilRequest(const QString &url, TestHttpServer &server, int timeoutMs) {
  TChromiumRun run;
  QTemporaryDir profile;
  QProcess process;
  QSignalSpy requests(&server, &TestHttpServer::RequestReceived);
  QElapsedTimer timer;
  timer.start();
  StartChromium(process, profile, {url});
  if (requests.wait(timeoutMs)) {
    run.answered = true;
    run.seconds = timer.elapsed() / 1000.0;
    run.memory = TreePss(process.processId());
    run.result = requests.first().first().toByteArray();
  }
  Stop(process);
  return run;
}
