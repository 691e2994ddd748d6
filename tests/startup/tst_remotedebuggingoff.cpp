// SPDX-License-Identifier: MIT
// A build that serves no DevTools: whatever remote-debugging setting the program is given, nothing
// of it listens on any port; whatever switch would weaken the runtime's checks, they hold; and it
// says on standard error what it dropped.

#include "platform/devtools/listeningsockets.h"
#include "tests/certificates/testauthority.h"
#include "tests/certificates/tlsservers.h"
#include "tests/support/httpserver.h"
#include "tests/support/programrun.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

const QString ServiceHost = QStringLiteral(QUILLMERE_SERVICE_HOST);
const bool LoginPageOverTls =
    QUrl(QStringLiteral(QUILLMERE_LOGIN_PAGE)).scheme() == QLatin1String("https");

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

// What the program said about the settings it dropped.
QStringList DroppedLines(const QByteArray &errors) {
  QStringList said;
  for (const QByteArray &line : errors.split('\n')) {
    if (line.startsWith("quillmere: this build "))
      said << QString::fromUtf8(line);
  }
  return said;
}

} // namespace

class TestRemoteDebuggingOff : public QObject {
  Q_OBJECT

  // The service's login page: over TLS with a certificate from an authority that this computer
  // does not trust, so that a certificate check that holds shows as a refused handshake; or in
  // plain HTTP where the build asks for its login page so.
  QTemporaryDir FPki;
  TlsServers FTls;
  TestHttpServer FHttp;

  quint16 ServicePort() const {
    return LoginPageOverTls ? FTls.Port(QStringLiteral("untrusted")) : FHttp.Port();
  }

  // How often the login page was asked for over TLS.
  int TlsLoads() {
    return LoginPageOverTls
               ? static_cast<int>(FTls.Requests(QStringLiteral("untrusted"), ServiceHost,
                                                QStringLiteral("/login.aspx"))
                                      .size())
               : 0;
  }

  // How often a window has decided about its login page; the runtime then runs, and with it any
  // DevTools server it runs. Over TLS it has refused the certificate, or, were the check weakened,
  // loaded the page; in plain HTTP it has loaded the page.
  int Decisions() {
    if (!LoginPageOverTls)
      return FHttp.RequestCount("/loaded");
    return FTls.RefusedHandshakes(QStringLiteral("untrusted")) + TlsLoads();
  }

private slots:
  void initTestCase() {
    if (!LoginPageOverTls) {
      ProgramRun::ServeLoginPage(FHttp);
      return;
    }
    const TestAuthority unknown(FPki.path(), QStringLiteral("unknown"));
    QVERIFY(unknown.Make());
    const TestAuthority::Issued issued =
        unknown.IssueServer(QStringLiteral("service"), {ServiceHost});
    QVERIFY(!issued.Certificate.isEmpty());
    QVERIFY(FTls.Start({QJsonObject{{QStringLiteral("name"), QStringLiteral("untrusted")},
                                    {QStringLiteral("cert"), issued.Certificate},
                                    {QStringLiteral("key"), issued.Key}}}));
  }

  // "%1" stands for the flag that maps the service host to the test's server: it must reach the
  // runtime for the page to load.
  void nothingListensNoCheckWeakensAndTheProgramSaysWhatItDropped_data() {
    QTest::addColumn<QString>("variable"); // QTWEBENGINE_REMOTE_DEBUGGING, empty: unset
    QTest::addColumn<QString>("flags");    // QTWEBENGINE_CHROMIUM_FLAGS, empty: unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("said");
    const QString noDevTools = QStringLiteral("quillmere: this build serves no DevTools; dropped ");
    const QString checksKept =
        QStringLiteral("quillmere: this build keeps the browser's checks; dropped ");
    QTest::newRow("QTWEBENGINE_REMOTE_DEBUGGING")
        << "127.0.0.1:9000"
        << "%1" << QStringList{}
        << QStringList{noDevTools + "QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:9000"};
    QTest::newRow("QTWEBENGINE_CHROMIUM_FLAGS, other flags kept")
        << ""
        << "--remote-debugging-port=9000 %1 \"--remote-debugging-address=127.0.0.1\""
        << QStringList{}
        << QStringList{noDevTools +
                       "--remote-debugging-port=9000, --remote-debugging-address=127.0.0.1"};
    QTest::newRow("command line, other switches kept")
        << ""
        << "" << QStringList{"--webEngineArgs", "--remote-debugging-port=9000", "%1"}
        << QStringList{noDevTools + "--remote-debugging-port=9000"};
    QTest::newRow("QTWEBENGINE_CHROMIUM_FLAGS that weaken checks")
        << ""
        << "--ignore-certificate-errors %1 --auth-server-whitelist=* --remote-debugging-port=9000"
        << QStringList{}
        << QStringList{noDevTools + "--remote-debugging-port=9000",
                       checksKept + "--ignore-certificate-errors, --auth-server-whitelist=*"};
    QTest::newRow("command line switches that weaken checks")
        << ""
        << ""
        << QStringList{"--webEngineArgs", "--ignore-certificate-errors", "%1",
                       "--disable-web-security"}
        << QStringList{checksKept + "--ignore-certificate-errors, --disable-web-security"};
  }

  void nothingListensNoCheckWeakensAndTheProgramSaysWhatItDropped() {
    QFETCH(QString, variable);
    QFETCH(QString, flags);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, said);
    const QString rules = QStringLiteral("MAP %1 127.0.0.1:%2").arg(ServiceHost).arg(ServicePort());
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

    const int decisionsBefore = Decisions();
    ProgramRun run;
    run.Start(environment, {}, {}, arguments);
    const bool decided = QTest::qWaitFor([&] { return Decisions() > decisionsBefore; }, 30000);
    const QByteArray errors = run.StandardError();
    QVERIFY2(decided, errors.constData());
    QVERIFY2(TlsLoads() == 0, "The login page loaded: its certificate was accepted");
    QVERIFY2(DroppedLines(errors) == said, errors.constData());
    QVERIFY(!RunsDevToolsServer(run.Pid()));
    QCOMPARE(PortsOfTheProgram(run), QList<int>{});
    QVERIFY2(run.CloseAndWait() == 0, run.Diagnostics().constData());
  }
};

QTEST_GUILESS_MAIN(TestRemoteDebuggingOff)
#include "tst_remotedebuggingoff.moc"
