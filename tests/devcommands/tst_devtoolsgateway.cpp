// SPDX-License-Identifier: MIT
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

#include <memory>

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

private:
  TestHttpServer FServer;
  ProgramRun FRun;
};

QTEST_GUILESS_MAIN(TestDevToolsGateway)
#include "tst_devtoolsgateway.moc"
