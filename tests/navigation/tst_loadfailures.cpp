// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/shownpage.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"
#include "window/controls/speedbutton.h"
#include "window/controls/statusbar.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include <memory>

#include <sys/socket.h>

namespace {

constexpr int Timeout = 30000;
const QByteArray ServedPage = "<title>Served page</title><p>served text</p>";

// A port on 127.0.0.1 where nothing listens.
quint16 ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// A server that takes each connection and the request on it, then ends the connection without
// an answer: closed in order, or reset.
class TBreakingServer : public QObject {
public:
  TBreakingServer(quint16 port, bool reset) {
    FServer.listen(QHostAddress::LocalHost, port);
    connect(&FServer, &QTcpServer::newConnection, this, [this, reset] {
      while (QTcpSocket *socket = FServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [socket, reset] {
          socket->readAll();
          if (reset) {
            // Lingering for no time makes the kernel end the connection with a reset.
            const linger immediately{1, 0};
            setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER,
                       &immediately, sizeof immediately);
            socket->abort();
          } else {
            socket->disconnectFromHost();
          }
          socket->deleteLater();
        });
      }
    });
  }

  bool Listening() const { return FServer.isListening(); }

private:
  QTcpServer FServer;
};

} // namespace

class TestLoadFailures : public QObject {
  Q_OBJECT

private slots:
  void init() {
    FServer = std::make_unique<TestHttpServer>();
    FServer->Route("/first",
                   TestHttpServer::Response{200, "text/html", "<title>first</title>", {}});
    QVERIFY(FWindow.Open());
  }

  void cleanup() {
    FWindow.Close();
    FServer.reset();
  }

  // The server is away in one way or another, then comes back: the page loads by itself, and
  // the failed attempts leave nothing in the history.
  void pageComesBackByItselfWhenTheServerDoes_data() {
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("words");
    QTest::newRow("refused") << "refused"
                             << "the server refused the connection";
    QTest::newRow("closed without an answer")
        << "closed"
        << "the server closed the connection without an answer";
    QTest::newRow("reset") << "reset"
                           << "the connection";
  }

  void pageComesBackByItselfWhenTheServerDoes() {
    QFETCH(QString, away);
    QFETCH(QString, words);
    QVERIFY(FWindow.Load(FServer->Url("/first")));
    const quint16 port = ClosedPort();
    std::unique_ptr<TBreakingServer> breaking;
    if (away != QLatin1String("refused")) {
      breaking = std::make_unique<TBreakingServer>(port, away == QLatin1String("reset"));
      QVERIFY(breaking->Listening());
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/page").arg(port);
    FWindow->crm->Load(url);
    QTRY_VERIFY_WITH_TIMEOUT(FWindow->StatusBar->SimpleText().startsWith("Cannot reach 127.0.0.1"),
                             Timeout);
    const QString status = FWindow->StatusBar->SimpleText();
    QVERIFY2(status.contains(words) && status.contains("Trying again in"), qPrintable(status));
    QTRY_VERIFY_WITH_TIMEOUT(ShownText(FWindow->crm).contains(url), Timeout);
    const QString page = ShownText(FWindow->crm);
    QVERIFY2(page.contains(words, Qt::CaseInsensitive) && page.contains("Trying again in"),
             qPrintable(page));

    breaking.reset();
    TestHttpServer back(nullptr, port);
    QVERIFY(back.Listening());
    back.Route("/page", TestHttpServer::Response{200, "text/html", ServedPage, {}});
    // No click: the window tries again by itself.
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("Served page"), Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ShownText(FWindow->crm).contains("served text"), Timeout);
    QTRY_COMPARE(FWindow->StatusBar->SimpleText(), QString());
    QCOMPARE(FWindow->edAddress->text(), url);
    QCOMPARE(FWindow.MainPage()->history()->count(), 2);
    QTRY_VERIFY(FWindow->actPrev->isEnabled());
    FWindow->actPrev->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("first"), Timeout);
  }

  void unresolvedNameSaysSoAndTriesAgain() {
    const QString url = QStringLiteral("http://nowhere.test/page");
    FWindow->crm->Load(url);
    QTRY_VERIFY_WITH_TIMEOUT(ShownText(FWindow->crm).contains(url), Timeout);
    const QString status = FWindow->StatusBar->SimpleText();
    QVERIFY2(status.startsWith("Cannot reach nowhere.test: the server's name could not be "),
             qPrintable(status));
    // Each attempt waits longer (2 s, then 4 s, each give or take a tenth): the second says so
    // after the first has failed.
    const QRegularExpression firstWait(QStringLiteral("Trying again in [123] s"));
    QVERIFY2(status.contains(firstWait), qPrintable(status));
    const QRegularExpression secondWait(QStringLiteral("Trying again in [345] s"));
    QTRY_VERIFY_WITH_TIMEOUT(FWindow->StatusBar->SimpleText().contains(secondWait), Timeout);
  }

  void failedFormIsNotSentAgainByItself() {
    const quint16 port = ClosedPort();
    FServer->Route("/form", TestHttpServer::Response{
                                200,
                                "text/html",
                                QStringLiteral("<title>form</title><form method=post "
                                               "action='http://127.0.0.1:%1/submit'><input "
                                               "name=a value=1></form>")
                                    .arg(port)
                                    .toUtf8(),
                                {}});
    QVERIFY(FWindow.Load(FServer->Url("/form")));
    FWindow.MainPage()->runJavaScript(QStringLiteral("document.forms[0].submit()"));
    QTRY_VERIFY_WITH_TIMEOUT(FWindow->StatusBar->SimpleText().startsWith("Cannot reach"), Timeout);
    const QString status = FWindow->StatusBar->SimpleText();
    QVERIFY2(status.contains("not sent again; reload (R) goes back to the form") &&
                 !status.contains("Trying again"),
             qPrintable(status));
    QTRY_VERIFY_WITH_TIMEOUT(ShownText(FWindow->crm).contains("not sent again"), Timeout);

    TestHttpServer back(nullptr, port);
    QVERIFY(back.Listening());
    back.Route("/submit", TestHttpServer::Response{200, "text/html", ServedPage, {}});
    // Past the time a load that is tried again would have been: the form's data stays unsent.
    QTest::qWait(3 * 2200);
    QCOMPARE(back.RequestCount("/submit"), 0);
    // The person's reload goes back to the form, to send it again from there.
    const int formLoads = FServer->RequestCount("/form");
    QTest::mouseClick(FWindow->ReloadButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(FServer->RequestCount("/form"), formLoads + 1, Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!ShownText(FWindow->crm).contains("Cannot reach"), Timeout);
    FWindow.MainPage()->runJavaScript(QStringLiteral("document.forms[0].submit()"));
    QTRY_COMPARE_WITH_TIMEOUT(back.RequestCount("/submit"), 1, Timeout);
    QCOMPARE(back.Requests().first().method, QByteArray("POST"));
  }

private:
  WindowFixture FWindow;
  std::unique_ptr<TestHttpServer> FServer;
};

QUILLMERE_E2E_TEST_MAIN(TestLoadFailures)
#include "tst_loadfailures.moc"
