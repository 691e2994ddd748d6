// SPDX-License-Identifier: MIT
#include "platform/devtools/serverannouncement.h"
#include "startup/standarderror.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// When this variable is set, main() turns the executable into the process that writes and crashes.
// The test sets it for its child only.
constexpr char WriterVariable[] = "QUILLMERE_TEST_STANDARD_ERROR_WRITER";
// The address that announcements must show; EngineServer is the one the runtime names. An
// announcement of port 33677 is therefore expected to come out with 9000.
const QByteArray Server = "127.0.0.1:9000";
const QByteArray EngineServer = "127.0.0.1:33677";

// Goes past the buffering of stderr's stream, straight to the descriptor. The result is taken only
// to quiet a warning about ignoring it.
void WriteDirectly(const char *text) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, strlen(text));
}

// Writes by every route a process of the program has to its standard error, as the program and
// the runtime do, then dies on a fault without a word more.
[[noreturn]] void WriteThenCrash() {
  // Comes before all output, so that every line below is written with the announcement's handling
  // in place.
  StandardError::AnnounceDevToolsAt(Server, EngineServer);
  std::fprintf(stderr, "quillmere: a line of the program's\n");
  WriteDirectly("a line written to the descriptor\n");
  // Written in one call, line ends included, since an announcement counts only when it is in one
  // piece.
  std::fprintf(stderr, "\nDevTools listening on ws://%s/devtools/browser/1b2c\n",
               EngineServer.constData());
  // Names the engine's address, so it is expected to vanish: the test's expected output holds no
  // trace of it.
  qWarning("Remote debugging server started successfully. Try pointing a Chromium-based browser "
           "to http://%s",
           EngineServer.constData());
  qWarning("a message of the toolkit's");
  // Stream and descriptor take turns within one line. Holding back either route until a line end
  // would break the order of the pieces.
  std::fputs("half a line, ", stderr);
  WriteDirectly("then the descriptor's, ");
  std::fputs("then the rest\n", stderr);
  // Port 4444 is not the engine's, so this announcement must come through unchanged.
  std::fprintf(stderr, "\nDevTools listening on ws://127.0.0.1:4444/devtools/browser/9f\n");
  std::fputs("the last words, with no line end", stderr);
  // The default action ends the process without exit handlers or a flush, so what has not been
  // passed on by now is lost.
  std::raise(SIGSEGV);
  // Reached only if the signal does not end the process. The exit is then a normal one, which
  // fails the test's check for a crash.
  std::_Exit(0);
}

} // namespace

class TestStandardError : public QObject {
  Q_OBJECT

private slots:
  void runtimeAnnouncementNamesThePort_data() {
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("the runtime's announcement")
        << "\nDevTools listening on ws://127.0.0.1:33677/devtools/browser/1b2c-3d\n"_ba
        << "\nDevTools listening on ws://127.0.0.1:9000/devtools/browser/1b2c-3d\n"_ba;
    // An empty second column means that the text is not the engine's announcement.
    QTest::newRow("another server's")
        << "\nDevTools listening on ws://127.0.0.1:4444/devtools/browser/1b\n"_ba << QByteArray();
    // 336770 begins with 33677, so comparing only the beginning of the address would accept it.
    QTest::newRow("a longer port")
        << "\nDevTools listening on ws://127.0.0.1:336770/devtools/browser/1b\n"_ba << QByteArray();
    QTest::newRow("not in one piece")
        << "\nDevTools listening on ws://127.0.0.1:33677/devtools/browser/1b"_ba << QByteArray();
    QTest::newRow("more after it")
        << "\nDevTools listening on ws://127.0.0.1:33677/devtools/browser/1b\nmore\n"_ba
        << QByteArray();
    QTest::newRow("a page's socket")
        << "\nDevTools listening on ws://127.0.0.1:33677/devtools/page/1b\n"_ba << QByteArray();
  }

  void runtimeAnnouncementNamesThePort() {
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, shown);
    // The emptiness of shown doubles as the expected answer, and the rewriting is tried only on
    // text that counts as the announcement.
    QCOMPARE(ServerAnnouncement::IsEngineListening(written, EngineServer), !shown.isEmpty());
    if (!shown.isEmpty())
      QCOMPARE(ServerAnnouncement::NamingServer(written, EngineServer, Server), shown);
  }

  void toolkitMessageAboutThePrivateServerIsKnown_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("known");
    QTest::newRow("the private server's")
        << QStringLiteral("Remote debugging server started successfully. Try pointing a "
                          "Chromium-based browser to http://127.0.0.1:33677")
        << true;
    // Port 9000 is the public address in Server; only a message naming the engine's own address is
    // known.
    QTest::newRow("another server's")
        << QStringLiteral("Remote debugging server started successfully. Try pointing a "
                          "Chromium-based browser to http://127.0.0.1:9000")
        << false;
    QTest::newRow("a failure") << QStringLiteral("Couldn't start the inspector server on bind "
                                                 "address.")
                               << false;
  }

  void toolkitMessageAboutThePrivateServerIsKnown() {
    QFETCH(QString, message);
    QFETCH(bool, known);
    QCOMPARE(ServerAnnouncement::IsEngineStartedMessage(message, EngineServer), known);
  }

  // Everything but the announcements comes through as written, in order, and the last words
  // before a crash are not lost.
  void processWritesThroughUntilItCrashes() {
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(WriterVariable, QStringLiteral("1"));
    // An inherited pattern would change how the child's qWarning lines look and break the exact
    // comparison below.
    environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    writer.setProcessEnvironment(environment);
    // Runs this same executable, which the variable set above sends into WriteThenCrash().
    writer.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(writer.waitForFinished(30000));
    // Shows that the child died of the signal and did not leave through _Exit.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    // Compared as a whole, so a lost, repeated or misplaced piece fails, as does the toolkit's
    // message about the engine's server.
    QCOMPARE(writer.readAllStandardError(),
             "quillmere: a line of the program's\n"
             "a line written to the descriptor\n"
             "\nDevTools listening on ws://127.0.0.1:9000/devtools/browser/1b2c\n"
             "a message of the toolkit's\n"
             "half a line, then the descriptor's, then the rest\n"
             "\nDevTools listening on ws://127.0.0.1:4444/devtools/browser/9f\n"
             "the last words, with no line end"_ba);
  }
};

int main(int argc, char *argv[]) {
  // Checked before the application object and the tests exist, so the child writes nothing but its
  // own lines and never starts a child in turn.
  if (qEnvironmentVariableIsSet(WriterVariable))
    WriteThenCrash();
  QCoreApplication app(argc, argv);
  TestStandardError test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_standarderror.moc"
