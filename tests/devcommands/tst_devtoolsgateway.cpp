// SPDX-License-Identifier: MIT
#include "tests/devcommands/badinput.h"
#include "tests/support/devtoolsendpoint.h"
#include "tests/support/httpserver.h"
#include "tests/support/programrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A client of the browser's DevTools socket on the port, as an automation client is.
class TBrowserClient {
public:
  TBrowserClient() {
    FSocket.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&FSocket, &QWebSocket::textMessageReceived, &FSocket,
                     [this](const QString &message) {
                       FReceived.append(QJsonDocument::fromJson(message.toUtf8()).object());
                     });
  }

  bool Open() {
    const QJsonObject version =
        QJsonDocument::fromJson(DevToolsEndpoint::Ask(QStringLiteral("/json/version"))).object();
    FSocket.open(QUrl(version[QStringLiteral("webSocketDebuggerUrl")].toString()));
    return QTest::qWaitFor([this] { return FSocket.state() == QAbstractSocket::ConnectedState; },
                           10000);
  }

  // Sends the command members, then its id, as some clients write them.
  void SendIdLast(qint64 id, const QByteArray &members) {
    FSocket.sendTextMessage(
        QString::fromUtf8("{" + members + ",\"id\":" + QByteArray::number(id) + "}"));
  }

  // The answer to id, once it has come within the time.
  const QJsonObject Answer(qint64 id) {
    QJsonObject found;
    (void)QTest::qWaitFor(
        [&] {
          for (const QJsonObject &message : std::as_const(FReceived)) {
            if (message.contains(QStringLiteral("id")) &&
                message[QStringLiteral("id")].toInteger() == id)
              found = message;
          }
          return !found.isEmpty();
        },
        30000);
    return found;
  }

  // The ids of every answer received, in order.
  QList<qint64> AnswerIds() const {
    QList<qint64> ids;
    for (const QJsonObject &message : FReceived) {
      if (message.contains(QStringLiteral("id")))
        ids.append(message[QStringLiteral("id")].toInteger());
    }
    return ids;
  }

private:
  QWebSocket FSocket;
  QList<QJsonObject> FReceived;
};

// The program's memory: its resident size, and the largest it has been since the last Reset.
struct TMemory {
  explicit TMemory(qint64 pid) : FPid(pid) {}
  qint64 Kilobytes(const QByteArray &field) const {
    QFile status(QStringLiteral("/proc/%1/status").arg(FPid));
    if (!status.open(QIODevice::ReadOnly))
      return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
      if (line.startsWith(field + ':'))
        return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
  }
  qint64 Now() const { return Kilobytes("VmRSS"); }
  qint64 Peak() const { return Kilobytes("VmHWM"); }
  // The kernel counts the peak from the present size on.
  bool Reset() const {
    QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(FPid));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
  }

private:
  qint64 FPid;
};

// Sends each input on a connection of its own, many at once, and leaves as the input says;
// answers once every connection has ended.
bool SendAll(TBadInput &inputs, int count, int atOnce) {
  int started = 0;
  int ended = 0;
  std::function<void()> startNext = [&] {
    if (started == count)
      return;
    ++started;
    const TBadInput::TInput input = inputs.Next();
    auto *socket = new QTcpSocket;
    socket->setProxy(QNetworkProxy::NoProxy);
    auto end = [&, socket] {
      if (socket->property("ended").toBool())
        return;
      socket->setProperty("ended", true);
      socket->abort();
      socket->deleteLater();
      ++ended;
      startNext();
    };
    QObject::connect(socket, &QTcpSocket::disconnected, socket, end);
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, end);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    QObject::connect(socket, &QTcpSocket::connected, socket, [socket, input, end] {
      socket->write(input.Bytes);
      switch (input.End) {
      case TBadInput::TEnd::Close:
        socket->disconnectFromHost();
        break;
      case TBadInput::TEnd::Reset:
        QTimer::singleShot(0, socket, end);
        break;
      case TBadInput::TEnd::Wait:
        QTimer::singleShot(100, socket, end);
        break;
      }
    });
    // A connection that the port never ends is left after a while.
    QTimer::singleShot(2000, socket, end);
    socket->connectToHost(QHostAddress::LocalHost, 9000);
  };
  for (int i = 0; i < atOnce; ++i)
    startNext();
  return QTest::qWaitFor([&] { return ended == count; }, 300000);
}

// A raw connection to 127.0.0.1:9000 that reads nothing: its receive window stays small.
int NonReadingConnection() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int small = 4096;
  setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(9000);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A masked text frame, as a client sends it.
QByteArray TextFrame(const QByteArray &text) {
  QByteArray frame("\x81", 1);
  if (text.size() < 126) {
    frame.append(static_cast<char>(0x80 | text.size()));
  } else {
    frame.append(static_cast<char>(0x80 | 126));
    frame.append(static_cast<char>(text.size() >> 8));
    frame.append(static_cast<char>(text.size() & 0xff));
  }
  frame.append(QByteArray(4, '\0')); // a zero mask keeps the text as it is
  return frame + text;
}

// The path of the page's DevTools socket, as the port lists it.
QByteArray PageSocketPath() {
  const QJsonArray targets =
      QJsonDocument::fromJson(DevToolsEndpoint::Ask(QStringLiteral("/json/list"))).array();
  for (const QJsonValue target : targets) {
    if (target["type"] == QStringLiteral("page"))
      return QUrl(target["webSocketDebuggerUrl"].toString()).path().toUtf8();
  }
  return {};
}

} // namespace

// The DevTools port of the running program, as clients reach it from outside.
class TestDevToolsGateway : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    ProgramRun::ServeLoginPage(FServer);
    FRun.Start(ProgramRun::Environment(FServer.Port()));
    QTRY_VERIFY_WITH_TIMEOUT(FServer.RequestCount("/loaded") == 1, 60000);
    QVERIFY(DevToolsEndpoint::Answers());
  }

  void cleanupTestCase() { QVERIFY2(FRun.CloseAndWait() == 0, FRun.Diagnostics().constData()); }

  // Ids below zero, beyond 32 bits, written last; commands that the gateway answers itself and
  // one that makes it send its own command in a world of the client's.
  void clientWithNegativeIdsWrittenLastGetsEveryAnswer() {
    TBrowserClient client;
    QVERIFY(client.Open());
    client.SendIdLast(-1, R"("method":"Browser.getVersion")");
    client.SendIdLast(-2147483649, R"("method":"Target.getTargets")");
    client.SendIdLast(-3,
                      R"("method":"Browser.setDownloadBehavior","params":{"behavior":"default"})");
    QVERIFY(!client.Answer(-1)["result"]["product"].toString().isEmpty());
    QCOMPARE(client.Answer(-3)["result"].toObject(), QJsonObject());
    QString page;
    for (const QJsonValue target : client.Answer(-2147483649)["result"]["targetInfos"].toArray()) {
      if (target["type"] == QStringLiteral("page"))
        page = target["targetId"].toString();
    }
    QVERIFY(!page.isEmpty());

    client.SendIdLast(-4, R"("method":"Target.attachToTarget","params":{"targetId":")" +
                              page.toUtf8() + R"(","flatten":true})");
    const QByteArray session = client.Answer(-4)["result"]["sessionId"].toString().toUtf8();
    QVERIFY(!session.isEmpty());
    client.SendIdLast(-5, R"("method":"Runtime.enable","sessionId":")" + session + '"');
    client.SendIdLast(-6, R"("method":"Page.createIsolatedWorld","params":{"frameId":")" +
                              page.toUtf8() + R"(","worldName":"negative ids"},"sessionId":")" +
                              session + '"');
    const int world = client.Answer(-6)["result"]["executionContextId"].toInt();
    QVERIFY(world > 0);
    // The gateway's own command in that world went before this, on the same session, so its
    // answer would have come before this one's.
    client.SendIdLast(-7,
                      R"("method":"Runtime.evaluate","params":{"expression":"typeof )"
                      R"(Element.prototype.checkVisibility","returnByValue":true,"contextId":)" +
                          QByteArray::number(world) + R"(},"sessionId":")" + session + '"');
    QCOMPARE(client.Answer(-7)["result"]["result"]["value"].toString(), QStringLiteral("function"));
    QCOMPARE(client.AnswerIds(), (QList<qint64>{-1, -2147483649, -3, -4, -5, -6, -7}));
  }

  // Thousands of malformed heads, handshakes and frames, in batches: after each the program runs
  // and the port answers.
  void badInputNeitherEndsTheProgramNorClosesThePort() {
    const QByteArray page = PageSocketPath();
    const QByteArray browser = QUrl(QJsonDocument::fromJson(DevToolsEndpoint::Ask(
                                        QStringLiteral("/json/version")))["webSocketDebuggerUrl"]
                                        .toString())
                                   .path()
                                   .toUtf8();
    QVERIFY(!page.isEmpty() && !browser.isEmpty());
    TBadInput inputs(20261214, browser, page);
    for (int batch = 0; batch < 6; ++batch) {
      QVERIFY(SendAll(inputs, 500, 16));
      QVERIFY2(FRun.Process().state() == QProcess::Running, FRun.Diagnostics().constData());
      QVERIFY2(DevToolsEndpoint::Answers(15000),
               qPrintable(QStringLiteral("after batch %1").arg(batch)));
    }
  }

  // Connections that send nothing, or half a head, and a head of 256 MB: the port serves a new
  // client while they are open, and closes them.
  void idleConnectionsAndAHugeHeadLeaveThePortServing() {
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 300; ++i) {
      idle.push_back(std::make_unique<QTcpSocket>());
      idle.back()->setProxy(QNetworkProxy::NoProxy);
      idle.back()->connectToHost(QHostAddress::LocalHost, 9000);
      if (i % 3 == 0)
        idle.back()->write("GET /json/version HTTP/1.1\r\nHost: 127.0.0.1");
    }
    QTcpSocket huge;
    huge.setProxy(QNetworkProxy::NoProxy);
    huge.connectToHost(QHostAddress::LocalHost, 9000);
    QVERIFY(huge.waitForConnected(10000));
    huge.write("GET /json/version HTTP/1.1\r\nX-Huge: ");
    huge.write(QByteArray(256 * 1024 * 1024, 'a'));
    QVERIFY(DevToolsEndpoint::Answers(15000));
    QTRY_COMPARE_WITH_TIMEOUT(huge.state(), QAbstractSocket::UnconnectedState, 15000);
    const auto open = [&idle] {
      return std::count_if(idle.begin(), idle.end(), [](const std::unique_ptr<QTcpSocket> &s) {
        return s->state() != QAbstractSocket::UnconnectedState;
      });
    };
    QTRY_COMPARE_WITH_TIMEOUT(open(), 0, 15000);
    QVERIFY(DevToolsEndpoint::Answers(15000));
  }

  // 100 answers of 1 MB each on a page's socket, never read: the client is closed, and the
  // program never holds them.
  void clientThatDoesNotReadIsClosed() {
    const QByteArray page = PageSocketPath();
    const TMemory memory(FRun.Pid());
    const qint64 before = memory.Now();
    QVERIFY(memory.Reset());
    const int fd = NonReadingConnection();
    QVERIFY(fd >= 0);
    QByteArray request = "GET " + page +
                         " HTTP/1.1\r\nHost: 127.0.0.1:9000\r\nUpgrade: websocket\r\n"
                         "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                         "Sec-WebSocket-Version: 13\r\n\r\n";
    for (int id = 1; id <= 100; ++id)
      request += TextFrame(R"json({"id":)json" + QByteArray::number(id) +
                           R"json(,"method":"Runtime.evaluate","params":{"expression":)json"
                           R"json("'x'.repeat(1048576)","returnByValue":true}})json");
    QCOMPARE(send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL),
             static_cast<ssize_t>(request.size()));
    // The port's end of the connection shows, unread data or not.
    pollfd closed{fd, POLLRDHUP, 0};
    QVERIFY(poll(&closed, 1, 60000) == 1);
    QVERIFY(closed.revents & (POLLRDHUP | POLLHUP | POLLERR));
    close(fd);
    const qint64 peak = memory.Peak();
    QVERIFY2(peak - before < 16 * 1024,
             qPrintable(QStringLiteral("%1 kB before, %2 kB at most").arg(before).arg(peak)));
    QVERIFY(DevToolsEndpoint::Answers(15000));
  }

private:
  TestHttpServer FServer;
  ProgramRun FRun;
};

QTEST_GUILESS_MAIN(TestDevToolsGateway)
#include "tst_devtoolsgateway.moc"
