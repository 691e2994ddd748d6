// SPDX-License-Identifier: MIT
#include "platform/devtools/listeningsockets.h"
#include "tests/support/httpserver.h"
#include "tests/support/programrun.h"
#include "tests/support/x11windows.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <csignal>

namespace {

// The kernel's exe link names the file the process really runs, whatever its command line says.
// Once the process is gone the link cannot be read and the result is empty, which equals no
// program path.
QString ExeOf(qint64 pid) {
  return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

// The kernel separates the arguments with NUL bytes, and the array keeps them, so contains() also
// finds a switch that stands after the first argument.
QByteArray CommandLineOf(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Local addresses of the sockets listening on a TCP port, as the kernel lists them.
QStringList ListeningAddresses(quint16 port) {
  QStringList addresses;
  // One entry per listening socket, with no duplicates removed, so a caller that compares the
  // whole list also notices a second listener on the port.
  for (const TListeningSocket &socket : ListeningSockets::All()) {
    if (socket.port == port)
      addresses.append(QString::fromLatin1(socket.address));
  }
  return addresses;
}

// Uses the socket's blocking waits, so no event loop has to run. The result is the raw answer with
// status line and headers, or empty when no connection came about within 5 seconds.
QByteArray HttpGet(quint16 port, const QByteArray &path) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!socket.waitForConnected(5000))
    return {};
  socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  QByteArray answer;
  // "Connection: close" asks the server to end the connection after its answer, and that ends this
  // loop. A server that kept it open would cost one more wait of 5 seconds, with the answer still
  // returned.
  while (socket.waitForReadyRead(5000))
    answer += socket.readAll();
  return answer;
}

} // namespace

// Qt Test calls the slots in the order they are declared, and this class depends on it: the early
// slots need FSharedRun alive, one slot closes it, and the next reads what it printed. The slots
// after those start runs of their own against FServer, so they can be moved among themselves.
class TestStartup : public QObject {
  Q_OBJECT

private slots:
  // The checks up to the close below only look at one run, which they share: the program is
  // started once for them.
  void initTestCase() {
    // An unset variable gives an empty path and fails here at once, not after the 30 seconds
    // below. When initTestCase fails, Qt Test runs none of the test slots.
    QVERIFY(QFileInfo(qEnvironmentVariable("QUILLMERE_BINARY")).isExecutable());
    ProgramRun::ServeLoginPage(FSharedServer);
    FSharedRun.Start(ProgramRun::Environment(FSharedServer.Port()));
    // The page's request for /loaded is the sign that it has loaded. The window is awaited
    // separately, since the request does not prove that it can be found yet.
    QTRY_VERIFY2_WITH_TIMEOUT(FSharedServer.RequestCount("/loaded") == 1,
                              FSharedRun.Diagnostics().constData(), 30000);
    QTRY_VERIFY(FSharedRun.MainWindow() != 0);
  }

  // Qt Test calls this before each slot and each data row. A new server starts with no recorded
  // requests, so a wait for RequestCount() == 1 cannot be met by a request of an earlier run.
  void init() {
    FServer = std::make_unique<TestHttpServer>();
    ProgramRun::ServeLoginPage(*FServer);
  }
  // The runs started on this server are local to their slots and are destroyed before it is.
  void cleanup() { FServer.reset(); }

  void subProcessesAreThisExecutableAndOpenNoWindow() {
    const QList<qint64> subProcesses = FSharedRun.Descendants();
    // With an empty list both loops below would pass without having checked a process.
    QVERIFY(!subProcesses.isEmpty());
    // The exe link holds the real path, so symbolic links in the variable's path must be resolved
    // before the two are compared.
    const QString program = QFileInfo(qEnvironmentVariable("QUILLMERE_BINARY")).canonicalFilePath();
    for (qint64 pid : subProcesses) {
      QCOMPARE(ExeOf(pid), program);
      QVERIFY2(CommandLineOf(pid).contains("--type="), CommandLineOf(pid).constData());
    }
    for (const X11Windows::TopLevel &window : X11Windows::List())
      QVERIFY2(!subProcesses.contains(window.pid), qPrintable(window.title));
  }

  // Pages are drawn in software: an OpenGL driver would only cost memory (Mesa and LLVM).
  void noProcessLoadsAnOpenGLDriver() {
    QList<qint64> processes = FSharedRun.Descendants();
    // Descendants are the processes below the program; its own process is added so that it is
    // checked too.
    processes << FSharedRun.Pid();
    for (qint64 pid : std::as_const(processes)) {
      // The maps file lists the path of each file mapped into the process, so a driver loaded at
      // run time shows up as well as one linked in. Mesa keeps its drivers in a directory named
      // dri.
      QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
      if (!maps.open(QIODevice::ReadOnly))
        continue; // a short-lived helper that has ended
      const QByteArray mapped = maps.readAll();
      QVERIFY2(!mapped.contains("/dri/") && !mapped.contains("libLLVM"),
               CommandLineOf(pid).constData());
    }
  }

  void devToolsAnswersOnLoopbackOnly() {
    const QByteArray version = HttpGet(9000, "/json/version");
    QVERIFY2(version.startsWith("HTTP/1.1 200"), version.constData());
    QVERIFY(version.contains("\"Protocol-Version\""));
    const QStringList listening = ListeningAddresses(9000);
    // The address is a hexadecimal 32-bit word in the machine's byte order: the bytes 7F 00 00 01
    // read 0100007F on a little-endian machine. A listener on all interfaces would read 00000000,
    // and a second listener would make the list longer; both fail.
    QCOMPARE(listening, QStringList{QStringLiteral("0100007F")}); // 127.0.0.1
  }

  // The runtime's own server listens on a private port that nobody is to use: what the program
  // says names the port, and the browser's socket it names answers there.
  void devToolsIsAnnouncedAtThePortOnly() {
    // The multiline option lets ^ and $ match at line breaks, so the announcement is found among
    // other output. Group 1 is the socket's URL, which is opened below.
    const QRegularExpression announcement(
        QStringLiteral(
            "^DevTools listening on (ws://127\\.0\\.0\\.1:9000/devtools/browser/[0-9a-f-]+)$"),
        QRegularExpression::MultilineOption);
    // The output is read afresh at each try, since the line may not have been printed yet.
    QTRY_VERIFY_WITH_TIMEOUT(
        announcement.match(QString::fromUtf8(FSharedRun.StandardError())).hasMatch(), 30000);
    QWebSocket browser;
    browser.setProxy(QNetworkProxy::NoProxy);
    // The spy exists before the socket opens, so no message can arrive unrecorded.
    QSignalSpy answers(&browser, &QWebSocket::textMessageReceived);
    browser.open(
        QUrl(announcement.match(QString::fromUtf8(FSharedRun.StandardError())).captured(1)));
    QTRY_COMPARE(browser.state(), QAbstractSocket::ConnectedState);
    // The socket must be connected before this is sent. The one command is to bring one message
    // back, whose text must hold the protocol version.
    browser.sendTextMessage(QStringLiteral(R"({"id":1,"method":"Browser.getVersion"})"));
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
    QVERIFY(answers.first().first().toString().contains(QStringLiteral("\"protocolVersion\"")));
    browser.close();
  }

  // The shared run ends here.
  void closingAfterTheLoadEndsTheProcessWithZero() {
    QVERIFY2(FSharedRun.CloseAndWait() == 0, FSharedRun.Diagnostics().constData());
  }

  // Everything the shared run printed: no line of the runtime's about its server names any
  // address but the port.
  void theRunNamedNoOtherDevToolsAddress() {
    // The process has ended in the slot before, so this output is complete and no later line can
    // escape the check.
    const QStringList lines =
        QString::fromUtf8(FSharedRun.StandardError()).split(QLatin1Char('\n'));
    // A second announcement, such as one naming the private port, would make this 2.
    QCOMPARE(lines.filter(QStringLiteral("DevTools listening on")).size(), 1);
    const QRegularExpression address(QStringLiteral("127\\.0\\.0\\.1:(\\d+)"));
    for (const QString &line : lines) {
      if (line.contains(QStringLiteral("DevTools")) || line.contains(QStringLiteral("debugging")))
        QVERIFY2(!line.contains(address) ||
                     address.match(line).captured(1) == QStringLiteral("9000"),
                 qPrintable(line));
    }
  }

  void closingWhileThePageLoadsEndsTheProcessWithZero() {
    // Sets the routes again, over those init() made for this server.
    ProgramRun::ServeLoginPage(*FServer, true);
    ProgramRun run;
    run.Start(ProgramRun::Environment(FServer->Port()));
    // This waits for the request for the page itself and not for /loaded, so the close does not
    // wait for the load to end.
    QTRY_VERIFY2_WITH_TIMEOUT(FServer->RequestCount("/login.aspx") == 1,
                              run.Diagnostics().constData(), 30000);
    QTRY_VERIFY(run.MainWindow() != 0);
    QVERIFY2(run.CloseAndWait() == 0, run.Diagnostics().constData());
  }

  void subProcessesExitWithZero() {
    QTemporaryDir traceDir;
    const QString trace = traceDir.filePath(QStringLiteral("trace"));
    ProgramRun run;
    // -f follows child processes, without which the sub-processes would not be in the trace, and
    // --seccomp-bpf, which needs -f, stops them for the traced call alone and so keeps them fast.
    // One -q drops the attach messages; a second would also drop the exit lines read below.
    run.Start(
        ProgramRun::Environment(FServer->Port()), QStringLiteral("strace"),
        {"-f", "--seccomp-bpf", "-q", "-e", "trace=execve", "-e", "signal=none", "-o", trace});
    QTRY_VERIFY2_WITH_TIMEOUT(FServer->RequestCount("/loaded") == 1, run.Diagnostics().constData(),
                              60000);
    // strace ends with the exit status of the program it started, so zero here still speaks for
    // the program. The time limits are longer because tracing slows the run.
    QVERIFY2(run.CloseAndWait(60000) == 0, run.Diagnostics().constData());

    QFile file(trace);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    // The runtime's sub-processes: this executable started again with its --type= switch.
    const QRegularExpression started(
        QStringLiteral("^(\\d+) +execve\\(\"%1\", \\[[^]]*\"--type=")
            .arg(QRegularExpression::escape(qEnvironmentVariable("QUILLMERE_BINARY"))),
        QRegularExpression::MultilineOption);
    // Each trace line begins with a process id. A line such as 4711 execve("/path/program",
    // ["/path/program", "--type=... yields 4711; [^]]* keeps the search inside the argument list.
    QStringList subProcesses;
    for (const QRegularExpressionMatch &match : started.globalMatch(log))
      subProcesses.append(match.captured(1));
    QVERIFY(!subProcesses.isEmpty());
    for (const QString &pid : std::as_const(subProcesses)) {
      // The last line of a process reads 4711 +++ exited with 0 +++, of which group 1 is the
      // middle. A process ended by a signal gives "killed by ..." there, and one without such a
      // line gives an empty capture; both fail the comparison.
      const QRegularExpression ended(QStringLiteral("^%1 +\\+\\+\\+ (.*) \\+\\+\\+$").arg(pid),
                                     QRegularExpression::MultilineOption);
      QCOMPARE(ended.match(log).captured(1), QStringLiteral("exited with 0"));
    }
  }

  void aRunLeavesNoFileBehind() {
    QTemporaryDir root;
    QProcessEnvironment environment = ProgramRun::Environment(FServer->Port());
    const QStringList variables = {"HOME",          "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                   "XDG_DATA_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR",
                                   "TMPDIR"};
    // Each directory bears the name of its variable, so a path in the failure message tells which
    // variable led the file there. They are open to their owner alone, as XDG_RUNTIME_DIR has to
    // be.
    for (const QString &variable : variables) {
      QVERIFY(QDir(root.path()).mkdir(variable));
      QFile::setPermissions(root.filePath(variable), QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner);
      environment.insert(variable, root.filePath(variable));
    }
    ProgramRun run;
    run.Start(environment);
    QTRY_VERIFY2_WITH_TIMEOUT(FServer->RequestCount("/loaded") == 1, run.Diagnostics().constData(),
                              30000);
    // The program must have ended before the search, so that files it removes on its way out are
    // not counted.
    QVERIFY2(run.CloseAndWait() == 0, run.Diagnostics().constData());

    QStringList written;
    // Hidden entries are included because settings often go into dot files, and directories
    // because an empty one left behind counts too.
    for (QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString path = it.next();
      // Skips just the directories made above: root/HOME is passed over, but root/HOME/TMPDIR
      // would be reported, since its parent is not root.
      if (!variables.contains(QFileInfo(path).fileName()) || QFileInfo(path).path() != root.path())
        written.append(path);
    }
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char('\n'))));
  }

  // The session's end, or a kill that asks: the window closes as it would by its button, and the
  // program ends with zero.
  void terminationSignalsCloseTheWindow_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
  }
  void terminationSignalsCloseTheWindow() {
    QFETCH(int, signal);
    ProgramRun run;
    run.Start(ProgramRun::Environment(FServer->Port()));
    QTRY_VERIFY2_WITH_TIMEOUT(FServer->RequestCount("/loaded") == 1, run.Diagnostics().constData(),
                              30000);
    QCOMPARE(::kill(static_cast<pid_t>(run.Pid()), signal), 0);
    QVERIFY2(run.Process().waitForFinished(30000), run.Diagnostics().constData());
    // This tells a program that handled the signal and returned from one the signal killed. The
    // exit code has a meaning just in the first case, so it is compared second.
    QCOMPARE(run.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.Process().exitCode(), 0);
  }

  void noDisplayIsAnApplicationError() {
    QProcessEnvironment environment = ProgramRun::Environment(FServer->Port());
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Names the platform plugin outright, so Qt does not choose one itself; xcb cannot start
    // without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ProgramRun run;
    run.Start(environment);
    QVERIFY(run.Process().waitForFinished(30000));
    // Qt's own answer to a missing display is to abort, which would be a crash exit. The program
    // has to report the error itself and return 1.
    QCOMPARE(run.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.Process().exitCode(), 1);
    const QString errors = QString::fromUtf8(run.StandardError());
    QVERIFY2(errors.contains(QRegularExpression(
                 QStringLiteral("Application Error\nException \\w+ in module quillmere at "
                                "0x[0-9a-f]+\\.\n"))),
             qPrintable(errors));
  }

private:
  // Members are destroyed in reverse order, so the shared run goes before the server it talks to.
  TestHttpServer FSharedServer;
  ProgramRun FSharedRun;
  std::unique_ptr<TestHttpServer> FServer;
};

// The test needs an event loop but no windows of its own; the program under test is a separate
// process.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
