// SPDX-License-Identifier: MIT
// A build that serves no DevTools: whatever remote-debugging setting the program is given, nothing
// of it listens on any port, and it says on standard error what it dropped.

#include "platform/devtools/listeningsockets.h"
#include "tests/support/httpserver.h"
#include "tests/support/programrun.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The TCP ports on which the program or one of its sub-processes listens.
QList<int> PortsOfTheProgram(const ProgramRun &run) {
  QSet<QByteArray> inodes;
  for (qint64 pid : QList<qint64>{run.Pid()} + run.Descendants())
    inodes.unite(ListeningSockets::OfProcess(pid));
  QList<int> ports;
  for (const TListeningSocket &socket : ListeningSockets::All()) {
    if (inodes.contains(socket.inode))
      ports.append(socket.port);
  }
  return ports;
}

// Whether the runtime of the process runs a DevTools server. The runtime starts it, thread first,
// while it starts itself, before any page exists; it listens only from that thread.
bool RunsDevToolsServer(qint64 pid) {
  const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
  for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name(tasks.filePath(task + QStringLiteral("/comm")));
    if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Chrome_DevTools"))
      return true;
  }
  return false;
}

} // namespace

class TestRemoteDebuggingOff : public QObject {
  Q_OBJECT

private slots:
  // "%1" stands for the flag that maps the service host to the test's server: it must reach the
  // runtime for the page to load.
  void nothingListensAndTheProgramSaysWhatItDropped_data() {
    QTest::addColumn<QString>("variable"); // QTWEBENGINE_REMOTE_DEBUGGING, empty: unset
    QTest::addColumn<QString>("flags");    // QTWEBENGINE_CHROMIUM_FLAGS, empty: unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("dropped");
    QTest::newRow("QTWEBENGINE_REMOTE_DEBUGGING")
        << "127.0.0.1:9000"
        << "%1" << QStringList{} << "QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:9000";
    QTest::newRow("QTWEBENGINE_CHROMIUM_FLAGS, other flags kept")
        << ""
        << "--remote-debugging-port=9000 %1 \"--remote-debugging-address=127.0.0.1\""
        << QStringList{} << "--remote-debugging-port=9000, --remote-debugging-address=127.0.0.1";
    QTest::newRow("command line, other switches kept")
        << ""
        << "" << QStringList{"--webEngineArgs", "--remote-debugging-port=9000", "%1"}
        << "--remote-debugging-port=9000";
  }

  void nothingListensAndTheProgramSaysWhatItDropped() {
    QFETCH(QString, variable);
    QFETCH(QString, flags);
    QFETCH(QStringList, arguments);
    QFETCH(QString, dropped);
    TestHttpServer server;
    ProgramRun::ServeLoginPage(server);
    const QString rules =
        QStringLiteral("MAP " QUILLMERE_SERVICE_HOST " 127.0.0.1:%1").arg(server.Port());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    if (!variable.isEmpty())
      environment.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), variable);
    if (!flags.isEmpty())
      environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                         flags.replace(QStringLiteral("%1"),
                                       QStringLiteral("--host-resolver-rules=\"%1\"").arg(rules)));
    arguments.replaceInStrings(QStringLiteral("%1"),
                               QStringLiteral("--host-resolver-rules=%1").arg(rules));

    ProgramRun run;
    run.Start(environment, {}, {}, arguments);
    QTRY_VERIFY_WITH_TIMEOUT(server.RequestCount("/loaded") == 1, 30000);
    const QByteArray errors = run.StandardError();
    const QByteArray said = "quillmere: this build serves no DevTools; dropped " + dropped.toUtf8();
    QVERIFY2(errors.split('\n').count(said) == 1, errors.constData());
    // The page is there, so the runtime has started, and with it any DevTools server it runs.
    QVERIFY(!RunsDevToolsServer(run.Pid()));
    QCOMPARE(PortsOfTheProgram(run), QList<int>{});
    QVERIFY2(run.CloseAndWait() == 0, run.Diagnostics().constData());
  }
};

QTEST_GUILESS_MAIN(TestRemoteDebuggingOff)
#include "tst_remotedebuggingoff.moc"
