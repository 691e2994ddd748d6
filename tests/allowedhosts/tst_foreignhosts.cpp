// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/allowedhosts/handoverfixture.h"
#include "tests/support/e2emain.h"
#include "window/controls/action.h"
#include "window/controls/actionlist.h"
#include "window/controls/statusbar.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QWebEnginePage>

// Built with the allowed hosts ".example.org;trusted.test", and every host name resolving to
// the test server.
class TestForeignHosts : public HandoverFixture {
  Q_OBJECT

private slots:
  // When this fails, Qt Test runs none of the test methods, so no address reaches the real default
  // browser.
  void initTestCase() { QVERIFY(InstallStandIn()); }
  void init() { QVERIFY(SetUpWindowAndRecord()); }
  void cleanup() { TearDownWindow(); }

  void eachRouteToAForeignHostHandsOverTheFinalAddressOnce_data() {
    QTest::addColumn<QString>("linkHost");
    QTest::addColumn<QString>("linkPath");
    QTest::addColumn<QString>("linkAttributes");
    QTest::addColumn<QString>("script"); // empty: a user's click on the link
    QTest::addColumn<QString>("handedOverHost");
    const QString foreign = QStringLiteral("evil.test");
    const QString landing = QStringLiteral("/landing");
    const QString click;
    QTest::newRow("link") << foreign << landing << "" << click << foreign;
    QTest::newRow("target=_blank") << foreign << landing << "target=_blank" << click << foreign;
    QTest::newRow("window.open") << foreign << landing << ""
                                 << "window.open(link.href)" << foreign;
    QTest::newRow("form post") << foreign << landing << ""
                               << "form.submit()" << foreign;
    QTest::newRow("location") << foreign << landing << ""
                              << "location.href = link.href" << foreign;
    QTest::newRow("302 from an allowed host") << "www.example.org"
                                              << "/redirect"
                                              << "" << click << foreign;
    QTest::newRow("allowed, allowed, foreign") << "www.example.org"
                                               << "/chain"
                                               << "" << click << foreign;
    QTest::newRow("look-alike ending in another domain")
        << "example.org.evil.test" << landing << "" << click << "example.org.evil.test";
    QTest::newRow("look-alike with a hyphen")
        << "evil-example.org" << landing << "" << click << "evil-example.org";
    QTest::newRow("encoded look-alike")
        << "xn--exmple-cua.org" << landing << "" << click << "xn--exmple-cua.org";
  }

  // Each row ends at /landing on a foreign host, by a click or by a script in the page. The same
  // results are expected of them all: a status text, one address handed over, the start page
  // untouched and no request for /landing.
  void eachRouteToAForeignHostHandsOverTheFinalAddressOnce() {
    QFETCH(QString, linkHost);
    QFETCH(QString, linkPath);
    QFETCH(QString, linkAttributes);
    QFETCH(QString, script);
    QFETCH(QString, handedOverHost);
    TestHttpServer &server = *FServer;
    const QString landing = HostUrl(handedOverHost, QStringLiteral("/landing"));
    // Served although no request is expected: if the window did follow the link, the caption
    // "away" and the request count would show it, where a missing route might look like a failed
    // load.
    server.Route("/landing", TestHttpServer::Response{200, "text/html", "<title>away</title>", {}});
    server.Route("/redirect",
                 TestHttpServer::Response{302, "text/html", "", {{"Location", landing.toUtf8()}}});
    const QString chainStep = HostUrl(QStringLiteral("trusted.test"), QStringLiteral("/step"));
    server.Route("/chain", TestHttpServer::Response{
                               302, "text/html", "", {{"Location", chainStep.toUtf8()}}});
    server.Route("/step",
                 TestHttpServer::Response{302, "text/html", "", {{"Location", landing.toUtf8()}}});
    ServeStartPage(HostUrl(linkHost, linkPath), linkAttributes);
    QVERIFY(OpenStartPage(QStringLiteral("www.example.org")));
    // Created after the start page has loaded, so that the counts belong to the navigation under
    // test.
    QSignalSpy starts(FWindow->crm, &TBrowserControl::OnLoadStart);
    QSignalSpy ends(FWindow->crm, &TBrowserControl::OnLoadEnd);

    if (script.isEmpty())
      ClickLink();
    else
      FWindow.MainPage()->runJavaScript(script);

    // Decided: the address is handed over and the navigation has ended.
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->StatusBar->SimpleText(),
                              landing + QStringLiteral(" was opened in the default browser"),
                              20000);
    // Both counts are 0 before anything happens and would match at once, hence the check that a
    // load has started.
    QTRY_VERIFY(starts.count() > 0 && ends.count() == starts.count());
    // The whole list is compared, so an address handed over twice fails as much as a missing one.
    QCOMPARE(HandedOver(), QStringList{landing});
    QCOMPARE(StartPageChanges(QStringLiteral("www.example.org")), QString());
    // Every host name resolves to this server, so a count of 0 means that the window never asked
    // the foreign host for the page.
    QCOMPARE(server.RequestCount("/landing"), 0);
    // One request for /step shows that the redirect between the two allowed hosts was followed,
    // and not repeated.
    if (linkPath == QLatin1String("/chain"))
      QCOMPARE(server.RequestCount("/step"), 1);
  }

  void enterInTheAddressBoxHandsOverAForeignAddress() {
    ServeStartPage(QStringLiteral("/start"));
    QVERIFY(OpenStartPage(QStringLiteral("trusted.test")));
    // The query is there to show that the address is handed over whole.
    const QString typed = HostUrl(QStringLiteral("evil.test"), QStringLiteral("/landing?q=1"));
    FWindow->edAddress->setText(typed);
    QTest::keyClick(FWindow->edAddress, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->StatusBar->SimpleText(),
                              typed + QStringLiteral(" was opened in the default browser"), 20000);
    QCOMPARE(HandedOver(), QStringList{typed});
    // The box held the typed address and has to return to that of the page still shown.
    // StartPageChanges reads the box without waiting for it to change, so the wait has to come
    // first.
    QTRY_COMPARE(FWindow->edAddress->text(), HostUrl(QStringLiteral("trusted.test"), "/start"));
    QCOMPARE(StartPageChanges(QStringLiteral("trusted.test")), QString());
  }

  void allowedHostsShowInTheWindow_data() {
    QTest::addColumn<QString>("host");
    QTest::newRow("below a leading-dot entry") << "deep.sub.example.org";
    QTest::newRow("the leading-dot entry's own domain") << "example.org";
    QTest::newRow("an exact entry") << "trusted.test";
    QTest::newRow("other case, trailing dot") << "WWW.Example.ORG.";
    QTest::newRow("international name below an entry") << "xn--bcher-kva.example.org";
    // These two hosts come from the build's settings, and are expected to show in the window like
    // the listed ones.
    QTest::newRow("the service host") << QUILLMERE_SERVICE_HOST;
    QTest::newRow("the home host") << QUILLMERE_HOME_HOST;
  }

  void allowedHostsShowInTheWindow() {
    QFETCH(QString, host);
    FServer->Route("/inside", TestHttpServer::Response{200, "text/html", "<title>in</title>", {}});
    ServeStartPage(HostUrl(host, QStringLiteral("/inside")));
    QVERIFY(OpenStartPage(QStringLiteral("www.example.org")));
    ClickLink();
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("in"), 20000);
    QTRY_VERIFY(!FWindow->Loading());
    QCOMPARE(FWindow->edAddress->text(), FWindow.MainPage()->url().toString());
    QCOMPARE(FWindow.MainPage()->url().host(QUrl::FullyEncoded), host.toLower());
    QCOMPARE(HandedOver(), QStringList{});
  }

  // elsewhere.test is not in the list, yet a frame's content belongs to the page around it. The
  // framed script posts "framed" to its parent, which makes it the title, so the caption proves
  // that the frame both loaded and ran.
  void aFrameFromAnotherHostLoadsInItsFrame() {
    FServer->Route("/framed", TestHttpServer::Response{200,
                                                       "text/html",
                                                       "<script>parent.postMessage('framed', '*')"
                                                       "</script>",
                                                       {}});
    const QString page =
        QStringLiteral("<title>start</title><script>addEventListener('message', "
                       "event => document.title = event.data)</script><iframe src='%1'></iframe>")
            .arg(HostUrl(QStringLiteral("elsewhere.test"), QStringLiteral("/framed")));
    FServer->Route("/start", TestHttpServer::Response{200, "text/html", page.toUtf8(), {}});
    // OpenStartPage would not do here: it requires the caption "start", which the frame's message
    // may already have replaced.
    QVERIFY(FWindow.Load(HostUrl(QStringLiteral("www.example.org"), QStringLiteral("/start"))));
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("framed"), 20000);
    QCOMPARE(FServer->RequestCount("/framed"), 1);
    QCOMPARE(FWindow->edAddress->text(),
             HostUrl(QStringLiteral("www.example.org"), QStringLiteral("/start")));
    QCOMPARE(HandedOver(), QStringList{});
  }

  // The history is built as /before, then /start. The server then changes its answer for /before,
  // so going back meets a redirect to a foreign host, which has to be handed over while the start
  // page stays.
  void backIntoAPageThatNowLeadsAwayHandsItOver() {
    TestHttpServer &server = *FServer;
    const QString landing = HostUrl(QStringLiteral("evil.test"), QStringLiteral("/landing"));
    // The route below reads this by reference at each request, so setting it later changes the
    // answer without a new route.
    bool leadsAway = false;
    // Not kept for going back: the runtime asks the server again.
    server.Route("/before", [&](const TestHttpServer::Request &) {
      if (leadsAway)
        return TestHttpServer::Response{302, "text/html", "", {{"Location", landing.toUtf8()}}};
      return TestHttpServer::Response{
          200, "text/html", "<title>before</title>", {{"Cache-Control", "no-store"}}};
    });
    ServeStartPage(QStringLiteral("/start"));
    QVERIFY(FWindow.Load(HostUrl(QStringLiteral("www.example.org"), QStringLiteral("/before"))));
    QVERIFY(OpenStartPage(QStringLiteral("www.example.org")));
    leadsAway = true;
    // A disabled action ignores trigger(), and the test would then wait in vain for the status
    // text.
    QTRY_VERIFY(FWindow->actPrev->isEnabled());
    FWindow->actPrev->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(FWindow->StatusBar->SimpleText(),
                              landing + QStringLiteral(" was opened in the default browser"),
                              20000);
    QCOMPARE(HandedOver(), QStringList{landing});
    QCOMPARE(StartPageChanges(QStringLiteral("www.example.org")), QString());
    // One request from the first load and one from going back. A count of 1 would mean that the
    // page came from a cache and the redirect was never met.
    QCOMPARE(server.RequestCount("/before"), 2);
  }
};

QUILLMERE_E2E_TEST_MAIN(TestForeignHosts)
#include "tst_foreignhosts.moc"
