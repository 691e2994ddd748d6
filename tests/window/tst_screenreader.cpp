// SPDX-License-Identifier: MIT
// The program's page as a screen reader reads it: over the desktop's accessibility bus, from
// another process. The session bus (dbus-run-session), the accessibility bus and its switch are
// the test's own; the switch lives in memory, never in the person's settings.

#include "tests/support/httpserver.h"
#include "tests/support/programrun.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The nodes a screen reader must find on the page, as role and name.
const QStringList PageNodes = {QStringLiteral("heading:Sign in to the service"),
                               QStringLiteral("push button:Send"), QStringLiteral("link:Help"),
                               QStringLiteral("text:User name")};

// What the reader saw of one program.
struct TReading {
  bool Application = false;
  bool Document = false;
  QStringList Nodes; // role:name
  QByteArray Raw;
};

} // namespace

class TestScreenReader : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "No session bus: run under dbus-run-session");
    QVERIFY(FRuntimeDir.isValid());
    QVERIFY(QFile::setPermissions(FRuntimeDir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The switch starts off, as on a desktop without a screen reader.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntimeDir.path());
    FBusLauncher.setProcessEnvironment(environment);
    FBusLauncher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FBusLauncher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                       {QStringLiteral("--a11y=0"), QStringLiteral("--screen-reader=0")});
    QVERIFY(FBusLauncher.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                 QStringLiteral("org.a11y.Bus")),
                             10000);
    QVERIFY(FServer.Listening());
    TestHttpServer::Response page;
    page.body = "<!DOCTYPE html><html lang='en'><head><title>Service</title></head><body>"
                "<h1>Sign in to the service</h1><p>Your account, your files.</p>"
                "<label for='user'>User name</label> <input id='user'>"
                "<button>Send</button> <a href='/help'>Help</a>"
                "<script>addEventListener('load', () => { new Image().src = '/loaded'; });"
                "</script></body></html>";
    FServer.Route("/login.aspx", page);
    FServer.Route("/loaded", TestHttpServer::Response{});
  }

  void cleanupTestCase() {
    FBusLauncher.terminate();
    FBusLauncher.waitForFinished(10000);
  }

  void thePageIsReadOnceTheSwitchIsTurnedOn_data() {
    QTest::addColumn<bool>("displayNamesTheBus");
    // The first row runs before anything asked for the accessibility bus: the launcher starts it,
    // and names it on the display, only when asked, as on a desktop where no assistive tool ran
    // yet. Since then the display names it from the start, as on most desktops.
    QTest::newRow("bus started later") << false;
    QTest::newRow("bus named by the display") << true;
  }

  // Off, screen readers do not find the program, let alone its page; switched on while it runs,
  // the page that it shows fills in under its document.
  void thePageIsReadOnceTheSwitchIsTurnedOn() {
    QFETCH(bool, displayNamesTheBus);
    QVERIFY(SetSwitch(false));
    QCOMPARE(DisplayNamesTheBus(), displayNamesTheBus);
    ProgramRun run;
    QVERIFY(StartAndLoad(run));
    const TReading off = Read(run.Pid());
    for (const QString &node : PageNodes)
      QVERIFY2(!off.Nodes.contains(node), off.Raw.constData());
    QVERIFY2(!off.Application, off.Raw.constData());

    QVERIFY(SetSwitch(true));
    const TReading on = Read(run.Pid(), PageNodes);
    QVERIFY2(on.Document, on.Raw.constData());
    for (const QString &node : PageNodes)
      QVERIFY2(on.Nodes.contains(node), (on.Raw + "\n" + run.Diagnostics()).constData());
    QVERIFY2(run.CloseAndWait() == 0, run.Diagnostics().constData());
  }

  void thePageIsReadWhenTheSwitchIsOnAtStart() {
    QVERIFY(SetSwitch(true));
    ProgramRun run;
    QVERIFY(StartAndLoad(run));
    const TReading on = Read(run.Pid(), PageNodes);
    for (const QString &node : PageNodes)
      QVERIFY2(on.Nodes.contains(node), (on.Raw + "\n" + run.Diagnostics()).constData());
    QVERIFY2(run.CloseAndWait() == 0, run.Diagnostics().constData());
  }

private:
  // Sets the switch as a screen reader does when it starts (which turns accessibility on too), or
  // as the desktop's settings turn both off.
  static bool SetSwitch(bool on) {
    const QStringList properties =
        on ? QStringList{QStringLiteral("ScreenReaderEnabled")}
           : QStringList{QStringLiteral("ScreenReaderEnabled"), QStringLiteral("IsEnabled")};
    for (const QString &property : properties) {
      QDBusMessage set = QDBusMessage::createMethodCall(
          QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
          QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
      set << QStringLiteral("org.a11y.Status") << property << QVariant::fromValue(QDBusVariant(on));
      const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
      if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning("The switch did not move: %s", qPrintable(reply.errorMessage()));
        return false;
      }
    }
    return true;
  }

  static bool DisplayNamesTheBus() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("AT_SPI_BUS")});
    xprop.waitForFinished(10000);
    return xprop.readAllStandardOutput().contains("unix:");
  }

  // Starts the program and waits until its page has loaded.
  bool StartAndLoad(ProgramRun &run) {
    const int loadsBefore = FServer.RequestCount("/loaded");
    QProcessEnvironment environment = ProgramRun::Environment(FServer.Port());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntimeDir.path());
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    run.Start(environment);
    if (!QTest::qWaitFor([&] { return FServer.RequestCount("/loaded") > loadsBefore; }, 30000)) {
      qWarning("The page did not load: %s", run.Diagnostics().constData());
      return false;
    }
    return true;
  }

  // Reads the program's document from another process, until the wanted nodes are there (or
  // at once, when none are wanted).
  TReading Read(qint64 pid, const QStringList &wanted = {}) {
    QStringList arguments = {QStringLiteral(QUILLMERE_TEST_SCREEN_READER), QStringLiteral("--pid"),
                             QString::number(pid), QStringLiteral("--timeout"),
                             wanted.isEmpty() ? QStringLiteral("0") : QStringLiteral("20")};
    for (const QString &node : wanted)
      arguments << QStringLiteral("--wait-for") << node;
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(QStringLiteral("/usr/bin/python3"), arguments);
    // The server goes on answering the page while the reader reads.
    TReading reading;
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 40000)) {
      reader.kill();
      reader.waitForFinished();
      reading.Raw = "the reader did not finish";
      return reading;
    }
    reading.Raw = reader.readAllStandardOutput();
    const QJsonObject seen = QJsonDocument::fromJson(reading.Raw).object();
    reading.Application = seen.value(QStringLiteral("application")).toBool();
    reading.Document = seen.value(QStringLiteral("document")).toBool();
    for (const QJsonValue node : seen.value(QStringLiteral("nodes")).toArray())
      reading.Nodes << node[0].toString() + u':' + node[1].toString();
    return reading;
  }

  QTemporaryDir FRuntimeDir;
  QProcess FBusLauncher;
  TestHttpServer FServer;
};

QTEST_GUILESS_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
