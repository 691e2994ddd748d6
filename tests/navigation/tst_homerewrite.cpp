// SPDX-License-Identifier: MIT
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/windowfixture.h"

// The test's environment maps the public host, "homes" and "myhome" to 127.0.0.1 and lets no
// other name resolve, so a request that escapes the rewrite never leaves the machine.
class TestHomeRewrite : public QObject {
  Q_OBJECT

private slots:
  void init() {
    FServer = std::make_unique<TestHttpServer>();
    QVERIFY(FWindow.Open());
  }
  void cleanup() {
    FWindow.Close();
    FServer.reset();
  }

  void requestsForHomeGoToThePublicHost_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("asImage");
    QTest::addColumn<QString>("expectedHost");
    const QString publicHost = QStringLiteral(QUILLMERE_HOME_HOST);
    QTest::newRow("page") << "home" << false << publicHost;
    QTest::newRow("image") << "home" << true << publicHost;
    QTest::newRow("host ending in home") << "myhome" << false << "myhome";
    QTest::newRow("host starting with home") << "homes" << false << "homes";
  }

  void requestsForHomeGoToThePublicHost() {
    QFETCH(QString, host);
    QFETCH(bool, asImage);
    QFETCH(QString, expectedHost);
    TestHttpServer &server = *FServer;
    server.Route("/a/b", TestHttpServer::Response{200, "text/plain", "b", {}});
    const QString target = QStringLiteral("http://%1:%2/a/b?x=1").arg(host).arg(server.Port());
    if (asImage) {
      server.Route("/page", TestHttpServer::Response{
                                200, "text/html", "<img src='" + target.toUtf8() + "'>", {}});
      QVERIFY(FWindow.Load(server.Url("/page")));
    } else {
      QVERIFY(FWindow.Load(target));
    }
    QTRY_COMPARE(server.RequestCount("/a/b"), 1);
    const TestHttpServer::Request *request = server.FirstRequest("/a/b");
    QVERIFY(request);
    QCOMPARE(request->target, QByteArray("/a/b?x=1"));
    QCOMPARE(QString::fromUtf8(request->headers.value("host")),
             expectedHost + u':' + QString::number(server.Port()));
  }

  // The server sends the rewritten request back to "home", again and again.
  void redirectBackToHomeLeavesTheProgramRunning() {
    TestHttpServer &server = *FServer;
    const QString home = QStringLiteral("http://home:%1").arg(server.Port());
    server.Route("/loop", TestHttpServer::Response{
                              302, "text/plain", "", {{"Location", (home + "/loop").toUtf8()}}});
    server.Route("/alive", TestHttpServer::Response{200, "text/html", "<title>alive</title>", {}});
    QVERIFY(FWindow.Load(home + "/loop"));
    QVERIFY(server.RequestCount("/loop") >= 1);
    QVERIFY(FWindow.Load(server.Url("/alive")));
    QTRY_COMPARE(FWindow->windowTitle(), QStringLiteral("alive"));
    QVERIFY(FWindow->isVisible());
  }

private:
  WindowFixture FWindow;
  std::unique_ptr<TestHttpServer> FServer;
};

QUILLMERE_E2E_TEST_MAIN(TestHomeRewrite)
#include "tst_homerewrite.moc"
