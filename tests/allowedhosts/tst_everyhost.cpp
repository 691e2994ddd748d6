// SPDX-License-Identifier: MIT
#include "tests/allowedhosts/handoverfixture.h"
#include "tests/support/e2emain.h"

#include <QLineEdit>
#include <QWebEnginePage>

// Built without a list of allowed hosts, and every host name resolving to the test server.
class TestEveryHost : public HandoverFixture {
  Q_OBJECT

private slots:
  void initTestCase() { QVERIFY(InstallStandIn()); }
  // Runs before each data row, so a row starts with an empty record and a server without routes
  // from the row before.
  void init() { QVERIFY(SetUpWindowAndRecord()); }
  void cleanup() { TearDownWindow(); }

  void everyHostShowsInTheWindow_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::newRow("another host") << "evil.test"
                                  << "/inside";
    QTest::newRow("an encoded name") << "xn--exmple-cua.org"
                                     << "/inside";
    QTest::newRow("a redirect to another host") << "www.example.org"
                                                << "/redirect";
  }

  void everyHostShowsInTheWindow() {
    QFETCH(QString, host);
    QFETCH(QString, path);
    const QString inside = HostUrl(QStringLiteral("evil.test"), QStringLiteral("/inside"));
    FServer->Route("/inside", TestHttpServer::Response{200, "text/html", "<title>in</title>", {}});
    FServer->Route("/redirect",
                   TestHttpServer::Response{302, "text/html", "", {{"Location", inside.toUtf8()}}});
    ServeStartPage(HostUrl(host, path));
    QVERIFY(OpenStartPage(QStringLiteral("www.example.org")));
    ClickLink();
    // The caption changes from "start" to "in" only when /inside is shown in this window, so it
    // proves where the page went.
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("in"), 20000);
    QTRY_VERIFY(!FWindow->Loading());
    // Compared with the page's own address and not the link's, because after the redirect row the
    // two differ.
    QCOMPARE(FWindow->edAddress->text(), FWindow.MainPage()->url().toString());
    QCOMPARE(HandedOver(), QStringList{});
  }
};

QUILLMERE_E2E_TEST_MAIN(TestEveryHost)
#include "tst_everyhost.moc"
