// SPDX-License-Identifier: MIT
// The program without a DevTools port of its own: built without remote debugging, or started
// while another program holds 127.0.0.1:9000 (QUILLMERE_TEST_PORT_HOLDER: "listener", a plain
// socket of this test that lists a target of its own; "program", another Quillmere).

#include "platform/browser/browsercontrol.h"
#include "platform/devtools/listeningsockets.h"
#include "startup/runtimestartup.h"
#include "tests/devcommands/browserdecoys.h"
#include "tests/devcommands/inspectablepage.h"
#include "tests/support/devtoolsendpoint.h"
#include "tests/support/httpserver.h"
#include "tests/support/windowfixture.h"
#include "tests/support/x11windows.h"
#include "window/controls/action.h"
#include "window/controls/statusbar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Handed to posix_spawn, so that the first program runs in the same environment as this one.
extern char **environ;

namespace {

// The port is also written out as text in the foreign target list and in the checks below, which
// have to change along with this number.
constexpr int DevToolsPort = 9000;

// The ports on which a socket of this process listens.
QList<int> PortsThisProcessListensOn() {
  // The list of all listening sockets covers other processes too, so this process's own are picked
  // out by their inodes.
  const QSet<QByteArray> own = ListeningSockets::OfThisProcess();
  QList<int> ports;
  for (const TListeningSocket &socket : ListeningSockets::All()) {
    if (own.contains(socket.inode))
      ports.append(socket.port);
  }
  return ports;
}

bool SomethingListensOn(int port) {
  // Looks at the sockets of every process, since the listener waited for is in another program.
  const QList<TListeningSocket> sockets = ListeningSockets::All();
  return std::any_of(sockets.begin(), sockets.end(),
                     [port](const TListeningSocket &socket) { return socket.port == port; });
}

// A plain listener on 127.0.0.1:9000, made before the runtime starts (no event loop yet).
int ListenOnDevToolsPort() {
  // Close-on-exec keeps the socket out of the programs that this process starts, which would
  // otherwise hold the port as well.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  // Lets bind succeed while connections of an earlier run still linger on the port.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(DevToolsPort);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // From listen on, the kernel accepts up to a backlog of connections by itself, so the port
  // counts as held although nothing answers until initTestCase.
  if (bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
      listen(fd, 16) != 0) {
    std::perror("listening on 127.0.0.1:9000");
    // No test is running yet that could fail, so the process ends here; going on would test a
    // start-up with the port free.
    std::exit(1);
  }
  return fd;
}

// Another Quillmere, started before this one, which then holds the port.
pid_t StartFirstProgram() {
  const QByteArray binary = qgetenv("QUILLMERE_BINARY");
  char *arguments[] = {const_cast<char *>(binary.constData()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, binary.constData(), nullptr, nullptr, arguments, environ) != 0) {
    std::perror("starting the first program");
    std::exit(1);
  }
  // This program may start its runtime only once the port is taken. The count is in milliseconds
  // and matches the sleep of 100 ms below, so the wait is given up after about a minute.
  for (int waited = 0; !SomethingListensOn(DevToolsPort); waited += 100) {
    if (waited > 60000) {
      std::fputs("the first program never listened on 127.0.0.1:9000\n", stderr);
      std::exit(1);
    }
    usleep(100 * 1000);
  }
  return pid;
}

// Answers every request with a target list of its own and records what it was asked.
class TForeignDevToolsServer : public QObject {
public:
  explicit TForeignDevToolsServer(int descriptor) {
    // The server takes the descriptor over and closes it when it is destroyed.
    FServer.setSocketDescriptor(descriptor);
    connect(&FServer, &QTcpServer::newConnection, this, [this] {
      // One signal can stand for several waiting connections, so they are taken until none is
      // left.
      while (QTcpSocket *socket = FServer.nextPendingConnection())
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
    });
  }

  const QList<QByteArray> &Requests() const { return FRequests; }

private:
  void Answer(QTcpSocket *socket) {
    const QByteArray request = socket->readAll();
    // Only the request line is kept; it is enough to show who asked for what when a test expects
    // no requests at all.
    FRequests.append(request.left(request.indexOf("\r\n")));
    // A believable page target: a program that mistook this port for its own would find a page to
    // inspect here, and it would be the wrong one.
    const QByteArray targets =
        R"([{"description":"","devtoolsFrontendUrl":"/devtools/inspector.html?ws=127.0.0.1:9000/devtools/page/FOREIGN","id":"FOREIGN","title":"foreign","type":"page","url":"http://foreign.test/","webSocketDebuggerUrl":"ws://127.0.0.1:9000/devtools/page/FOREIGN"}])";
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(targets.size()) + "\r\nConnection: close\r\n\r\n" + targets);
    // Closes only after the written answer has gone out.
    socket->disconnectFromHost();
  }

  QTcpServer FServer;
  QList<QByteArray> FRequests;
};

// What main prepares before the runtime starts, for the tests to read. At most one of listener and
// firstProgram is set, depending on holder.
struct TStartup {
  QByteArray holder; // empty: this build serves no DevTools
  int listener = -1;
  pid_t firstProgram = 0;
  QByteArray standardError; // what start-up wrote there
};

} // namespace

class TestInProcessDevTools : public QObject {
  Q_OBJECT
public:
  explicit TestInProcessDevTools(const TStartup &startup) : FStartup(startup) {}

private slots:
  void initTestCase() {
    // Connections made during start-up still wait in the backlog and are taken now, so requests
    // sent that early are recorded too.
    if (FStartup.listener >= 0)
      FForeign = std::make_unique<TForeignDevToolsServer>(FStartup.listener);
    RouteInspectablePage(FServer, "/page");
  }

  void cleanupTestCase() {
    FWindow.Close();
    if (FStartup.firstProgram > 0) {
      // The first program is asked to close through its windows, found by process id, so that it
      // ends in the ordinary way and its exit code means something.
      for (const X11Windows::TopLevel &window : X11Windows::List()) {
        if (window.pid == FStartup.firstProgram)
          X11Windows::RequestClose(window.id);
      }
      int status = -1;
      // waitpid gives 0 while the program runs. The first other result also reaps it and fills
      // status, and the wait stops there, so the status is not asked for twice.
      const auto ended = [&] { return waitpid(FStartup.firstProgram, &status, WNOHANG) != 0; };
      QVERIFY(QTest::qWaitFor(ended, 30000));
      // A program ended by a signal has no exit code, so this has to hold before the code is
      // compared.
      QVERIFY(WIFEXITED(status));
      QCOMPARE(WEXITSTATUS(status), 0);
    }
  }

  void init() { QVERIFY(FWindow.Open()); }
  void cleanup() { FWindow.Close(); }

  void startUpSaysOnceWhetherThePortIsInUse() {
    const QList<QByteArray> lines = FStartup.standardError.trimmed().split('\n');
    // Both parts must be on one line, so that other messages naming the address are not counted.
    const auto saysInUse = [](const QByteArray &line) {
      return line.contains("127.0.0.1:9000") && line.contains("in use");
    };
    if (FStartup.holder.isEmpty())
      QVERIFY2(std::none_of(lines.begin(), lines.end(), saysInUse),
               FStartup.standardError.constData());
    else
      QCOMPARE(static_cast<int>(std::count_if(lines.begin(), lines.end(), saysInUse)), 1);
  }

  void noSocketOfThisProgramListens() {
    if (!FStartup.holder.isEmpty())
      QSKIP("another program holds the port");
    QVERIFY(FWindow.Load(PageUrl()));
    // The test's own HTTP server runs in this process, so its port is the one expected; any
    // further port would be the runtime's.
    QCOMPARE(PortsThisProcessListensOn(), QList<int>{FServer.Port()});
  }

  // Once this program has started and shown a page, the other one still serves its DevTools and
  // still runs.
  void theOtherProgramKeepsWorking() {
    if (FStartup.holder != "program")
      QSKIP("no other Quillmere runs");
    QVERIFY(FWindow.Load(PageUrl()));
    QVERIFY(DevToolsEndpoint::Answers(30000));
    // 0 means that the child has not ended. The call does not reap it then, so cleanupTestCase can
    // still wait for it.
    QCOMPARE(waitpid(FStartup.firstProgram, nullptr, WNOHANG), 0);
  }

  void f12ShowsAPaneThatInspectsThisProgramsPage() {
    TMainForm &form = *FWindow.Form();
    QVERIFY(FWindow.Load(PageUrl()));
    // Made before the key press, so that the first address the pane goes to is recorded as well.
    QSignalSpy paneAddresses(form.debug, &TBrowserControl::OnAddressChange);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QTest::keyClick(&form, Qt::Key_F12);
    QVERIFY(form.debug->isVisible());
    // Once the page has been inspected, the pane has loaded its front end, and the addresses
    // checked next include the one it used.
    QTRY_VERIFY_WITH_TIMEOUT(Inspected(FServer, "/page"), 30000);
    // An address on the port would lead to whichever program holds it, not to this one.
    for (const QList<QVariant> &change : paneAddresses)
      QVERIFY2(!change.at(2).toString().contains(QLatin1String("127.0.0.1:9000")),
               qPrintable(change.at(2).toString()));
    QTest::keyClick(&form, Qt::Key_F12);
    QVERIFY(!form.debug->isVisible());
    QTest::keyClick(&form, Qt::Key_F12);
    QVERIFY(form.debug->isVisible());
    // FForeign exists only when the holder is "listener"; the other runs have no record to check.
    if (FForeign)
      QCOMPARE(FForeign->Requests(), QList<QByteArray>());
  }

  void debugInChromeStartsNothingAndSaysWhy() {
    QVERIFY(FWindow.Load(PageUrl()));
    const TBrowserDecoys decoys;
    QSignalSpy finished(FWindow.Form(), &TMainForm::ChromeDevToolFinished);

    FWindow->actChromeDevTool->trigger();
    // The command reports its end, so after this an empty list of running decoys means that none
    // was started, not that it is too early to tell.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(decoys.Running(), QStringList());
    QCOMPARE(finished.first().at(0).toBool(), false);
    const QString status = FWindow->StatusBar->SimpleText();
    // The reason depends on the run: without a holder the build itself has no DevTools port,
    // otherwise another program has taken it.
    QVERIFY2(status.contains(FStartup.holder.isEmpty() ? QLatin1String("off in this build")
                                                       : QLatin1String("another program")),
             qPrintable(status));
    if (FForeign)
      QCOMPARE(FForeign->Requests(), QList<QByteArray>());
  }

private:
  // A host that a build with a list of allowed hosts shows in its window too.
  QString PageUrl() const {
    return QStringLiteral("http://trusted.test:%1/page").arg(FServer.Port());
  }

  TStartup FStartup;
  std::unique_ptr<TForeignDevToolsServer> FForeign;
  TestHttpServer FServer;
  // Declared last and so destroyed first, before the servers that its page may still be using.
  WindowFixture FWindow;
};

int main(int argc, char *argv[]) {
  // QApplication removes the arguments it knows from argv, so the full list is copied for QTest
  // first.
  std::vector<char *> testArguments(argv, argv + argc);
  // The runtime starts this same binary again for its sub-processes and marks them with --type=.
  const bool runtimeSubProcess = std::any_of(argv + 1, argv + argc, [](const char *argument) {
    return std::strncmp(argument, "--type=", 7) == 0;
  });
  // This has to come before the port is taken: a sub-process inherits the environment variable and
  // would otherwise try to hold the port or start another program itself. StartRuntime returning
  // true means the browser process, which is a failure here.
  if (runtimeSubProcess)
    return StartRuntime(argc, argv) ? 1 : 0;
  TStartup startup;
  startup.holder = qgetenv("QUILLMERE_TEST_PORT_HOLDER");
  if (startup.holder == "listener")
    startup.listener = ListenOnDevToolsPort();
  else if (startup.holder == "program")
    startup.firstProgram = StartFirstProgram();
  // What the start-up writes on standard error goes to a file, to be read by the test.
  std::FILE *captured = std::tmpfile();
  // The first program was started before the redirection, so its messages do not reach the file
  // and are not counted as this program's.
  const int savedError = dup(STDERR_FILENO);
  // Redirects the descriptor itself, so that output written past the C library is caught too.
  dup2(fileno(captured), STDERR_FILENO);
  const bool browserProcess = StartRuntime(argc, argv);
  // Text still buffered must reach the file before the descriptor is switched back.
  std::fflush(stderr);
  dup2(savedError, STDERR_FILENO);
  close(savedError);
  if (!browserProcess)
    return 1;
  // The duplicated descriptor shares its position with the file, which therefore stands at the end
  // of what was written.
  std::rewind(captured);
  char buffer[4096];
  // Reads until nothing is left: 5000 bytes come as 4096, then 904, then 0, which ends the loop.
  while (const size_t read = std::fread(buffer, 1, sizeof buffer, captured))
    startup.standardError.append(buffer, static_cast<qsizetype>(read));
  std::fclose(captured);

  QApplication app(argc, argv);
  RegisterLocalSchemeHandler();
  TestInProcessDevTools test(startup);
  const int result =
      QTest::qExec(&test, static_cast<int>(testArguments.size()), testArguments.data());
  // Ends the first program if cleanupTestCase did not get that far. Once it has been reaped,
  // waitpid gives -1 and no signal is sent, since the process id may belong to another process by
  // then.
  if (startup.firstProgram > 0 && waitpid(startup.firstProgram, nullptr, WNOHANG) == 0)
    kill(startup.firstProgram, SIGTERM);
  return result;
}

#include "tst_inprocessdevtools.moc"
