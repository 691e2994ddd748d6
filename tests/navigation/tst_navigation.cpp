#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "tests/navigation/navigationfixture.h"
#include "tests/support/e2emain.h"
#include "tests/support/programrun.h"
#include "window/action.h"
#include "window/actionlist.h"
#include "window/speedbutton.h"
#include "window/statusbar.h"
#include <QLineEdit>

#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>

class TestNavigation : public NavigationFixture {
  Q_OBJECT

private slots:
  void init() { SetUpWindow(); }
  void cleanup() { TearDownWindow(); }

  void captionAndAddressFollowTheMainFrameOnly() {
    TestHttpServer &server = *FServer;
    server.Route("/framed", TestHttpServer::Response{
                                200,
                                "text/html",
                                "<title>Framed</title><script>var loads = 0;</script>"
                                "<iframe id=f src='/inner' onload=\"document.title = 'loaded ' + "
                                "++loads\"></iframe>",
                                {}});
    server.Route("/inner", TestHttpServer::Response{200, "text/html", "inner", {}});
    TestHttpServer::Response held{200, "text/html", "inner 2", {}};
    held.held = true;
    server.Route("/inner2", held);
    LoadAndWait(server.Url("/framed"));
    QTRY_COMPARE(FForm->windowTitle(), QStringLiteral("loaded 1"));
    QCOMPARE(FForm->edAddress->text(), server.Url("/framed"));

    // Watch the window's state through the whole navigation of the iframe.
    bool loadingSeen = false;
    QSet<QString> addressesSeen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      loadingSeen |= FForm->Loading();
      addressesSeen.insert(FForm->edAddress->text());
    });
    watch.start(5);
    MainPage()->runJavaScript(QStringLiteral("document.getElementById('f').src = '/inner2'"));
    QTRY_COMPARE(server.RequestCount("/inner2"), 1);
    server.Release();
    QTRY_COMPARE(FForm->windowTitle(), QStringLiteral("loaded 2"));
    watch.stop();
    QVERIFY(!loadingSeen);
    QCOMPARE(addressesSeen, QSet<QString>{server.Url("/framed")});
  }

  void statusBarShowsTheHoveredLink() {
    TestHttpServer &server = *FServer;
    server.Route("/links", TestHttpServer::Response{
                               200,
                               "text/html",
                               "<body style='margin:0'><a href='/hovered' style='display:block;"
                               "height:2000px'>link</a></body>",
                               {}});
    LoadAndWait(server.Url("/links"));
    QWidget *view = FForm->crm->focusProxy()->focusProxy();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          QTest::mouseMove(view, QPoint(40, 40));
          QTest::mouseMove(view, QPoint(60, 60));
          return FForm->StatusBar->SimpleText() == server.Url("/hovered");
        }(),
        10000);
  }

  void reloadStopsWhileTheMainFrameLoadsAndReloadsAfter() {
    TestHttpServer &server = *FServer;
    TestHttpServer::Response slow{200, "text/html", "<title>slow</title>", {}};
    slow.held = true;
    server.Route("/slow", slow);
    server.Route("/page", TestHttpServer::Response{200, "text/html", "<title>page</title>", {}});
    FForm->crm->Load(server.Url("/slow"));
    QTRY_VERIFY(FForm->Loading());
    QTRY_COMPARE(FForm->actReload->text(), QStringLiteral("X"));
    QTest::mouseClick(FForm->ReloadButton, Qt::LeftButton);
    QTRY_VERIFY(!FForm->Loading());
    QTRY_COMPARE(FForm->actReload->text(), QStringLiteral("R"));

    LoadAndWait(server.Url("/page"));
    QTRY_COMPARE(FForm->actReload->text(), QStringLiteral("R"));
    QCOMPARE(server.RequestCount("/page"), 1);
    QTest::mouseClick(FForm->ReloadButton, Qt::LeftButton);
    QTRY_COMPARE(server.RequestCount("/page"), 2);
    QTRY_VERIFY(!FForm->Loading());
  }

  void backAndForwardFollowTheHistory() {
    TestHttpServer &server = *FServer;
    server.Route("/one", TestHttpServer::Response{200, "text/html", "<title>one</title>", {}});
    server.Route("/two", TestHttpServer::Response{200, "text/html", "<title>two</title>", {}});
    LoadAndWait(server.Url("/one"));
    LoadAndWait(server.Url("/two"));
    QTRY_VERIFY(FForm->actPrev->isEnabled());
    QVERIFY(!FForm->actNext->isEnabled());
    QTest::mouseClick(FForm->BackButton, Qt::LeftButton);
    QTRY_COMPARE(FForm->edAddress->text(), server.Url("/one"));
    QTRY_VERIFY(FForm->actNext->isEnabled());
    QTest::mouseClick(FForm->ForwardButton, Qt::LeftButton);
    QTRY_COMPARE(FForm->edAddress->text(), server.Url("/two"));
    QTRY_VERIFY(!FForm->actNext->isEnabled());
  }

  void popupsLoadInTheMainBrowser_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("window.open") << "window.open('/target')";
    QTest::newRow("target=_blank link") << "document.getElementById('blank').click()";
  }

  void popupsLoadInTheMainBrowser() {
    QFETCH(QString, script);
    TestHttpServer &server = *FServer;
    server.Route("/opener",
                 TestHttpServer::Response{
                     200, "text/html", "<a id=blank target=_blank href='/target'>x</a>", {}});
    server.Route("/target",
                 TestHttpServer::Response{200, "text/html", "<title>target</title>", {}});
    LoadAndWait(server.Url("/opener"));
    const int windows = VisibleTopLevelWindows();
    MainPage()->runJavaScript(script);
    QTRY_COMPARE(FForm->edAddress->text(), server.Url("/target"));
    QTRY_COMPARE(FForm->windowTitle(), QStringLiteral("target"));
    QCOMPARE(VisibleTopLevelWindows(), windows);
  }

  void popupsToLocalTargetsFromOrdinaryPagesLoadNothing() {
    TestHttpServer &server = *FServer;
    server.Route("/opener", TestHttpServer::Response{200, "text/html", "opener", {}});
    server.Route("/after", TestHttpServer::Response{200, "text/html", "<title>after</title>", {}});
    LoadAndWait(server.Url("/opener"));
    QStringList addresses;
    connect(FForm->crm, &TBrowserControl::OnAddressChange, this,
            [&](IBrowser *, IFrame *, const QString &url) { addresses << url; });
    const int windows = VisibleTopLevelWindows();
    // The allowed popup last: once it has loaded, the others have had their turn.
    MainPage()->runJavaScript(QStringLiteral(
        "window.open('local://c/'); window.open('file:///etc/'); window.open('/after')"));
    QTRY_COMPARE(FForm->windowTitle(), QStringLiteral("after"));
    QCOMPARE(addresses, QStringList{server.Url("/after")});
    QCOMPARE(VisibleTopLevelWindows(), windows);
  }

  void enterInTheAddressBoxLoadsTheTypedText() {
    TestHttpServer &server = *FServer;
    server.Route("/typed", TestHttpServer::Response{200, "text/html", "<title>typed</title>", {}});
    const QString typed = server.Url("/typed?q=a%20b&r=1");
    QLineEdit *box = FForm->edAddress;
    box->setText(typed);
    QSignalSpy returns(box, &QLineEdit::returnPressed);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(server.RequestCount("/typed"), 1);
    // The page's icon may be asked for after it.
    const auto requests = server.Requests();
    const auto request = std::find_if(requests.begin(), requests.end(), [](const auto &each) {
      return each.target.startsWith("/typed");
    });
    QVERIFY(request != requests.end());
    QCOMPARE(request->target, QByteArray("/typed?q=a%20b&r=1"));
    QCOMPARE(returns.count(), 1);
    QTRY_COMPARE(FForm->windowTitle(), QStringLiteral("typed"));
    // Any other key reaches the box.
    box->setText(QStringLiteral("ab"));
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_C);
    QCOMPARE(box->text(), QStringLiteral("abc"));
  }

  void closingWhileLoadingIsAllowed() {
    TestHttpServer &server = *FServer;
    TestHttpServer::Response slow{200, "text/html", "slow", {}};
    slow.held = true;
    server.Route("/slow", slow);
    FForm->crm->Load(server.Url("/slow"));
    QTRY_COMPARE(server.RequestCount("/slow"), 1);
    QVERIFY(FForm->Loading());
    QVERIFY(FForm->close());
    QVERIFY(!FForm->isVisible());
    // The window and its page go while the server still holds the page.
    FForm.reset();
  }

  // The real program, closed by its window's close button while its first page still loads.
  void programClosedDuringALoadExitsWithZero() {
    TestHttpServer &server = *FServer;
    TestHttpServer::Response login{200, "text/html", "<title>login</title>", {}};
    login.held = true;
    server.Route("/login.aspx", login);
    ProgramRun program;
    program.Start(ProgramRun::Environment(server.Port()));
    QTRY_COMPARE_WITH_TIMEOUT(server.RequestCount("/login.aspx"), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(program.MainWindow() != 0, 30000);
    QCOMPARE(program.CloseAndWait(), 0);
  }

private:
  // The test's waits never let the event loop go idle, so they run the idle updates themselves.
};

QUILLMERE_E2E_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
