// SPDX-License-Identifier: MIT
#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/programrun.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"
#include "window/controls/actionlist.h"
#include "window/controls/speedbutton.h"
#include "window/controls/statusbar.h"

#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>

namespace {

int VisibleTopLevelWindows() {
  const QWidgetList widgets = QApplication::topLevelWidgets();
  return std::count_if(widgets.begin(), widgets.end(),
                       [](const QWidget *widget) { return widget->isVisible(); });
}

} // namespace

class TestNavigation : public QObject {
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
    QVERIFY(FWindow.Load(server.Url("/framed")));
    QTRY_COMPARE(FWindow->windowTitle(), QStringLiteral("loaded 1"));
    QCOMPARE(FWindow->edAddress->text(), server.Url("/framed"));

    // Watch the window's state through the whole navigation of the iframe.
    bool loadingSeen = false;
    QSet<QString> addressesSeen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      loadingSeen |= FWindow->Loading();
      addressesSeen.insert(FWindow->edAddress->text());
    });
    watch.start(5);
    FWindow.MainPage()->runJavaScript(
        QStringLiteral("document.getElementById('f').src = '/inner2'"));
    QTRY_COMPARE(server.RequestCount("/inner2"), 1);
    server.Release();
    QTRY_COMPARE(FWindow->windowTitle(), QStringLiteral("loaded 2"));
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
    QVERIFY(FWindow.Load(server.Url("/links")));
    QWidget *view = FWindow->crm->focusProxy()->focusProxy();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          QTest::mouseMove(view, QPoint(40, 40));
          QTest::mouseMove(view, QPoint(60, 60));
          return FWindow->StatusBar->SimpleText() == server.Url("/hovered");
        }(),
        10000);
  }

  void reloadStopsWhileTheMainFrameLoadsAndReloadsAfter() {
    TestHttpServer &server = *FServer;
    TestHttpServer::Response slow{200, "text/html", "<title>slow</title>", {}};
    slow.held = true;
    server.Route("/slow", slow);
    server.Route("/page", TestHttpServer::Response{200, "text/html", "<title>page</title>", {}});
    FWindow->crm->Load(server.Url("/slow"));
    QTRY_VERIFY(FWindow->Loading());
    QTRY_COMPARE(FWindow->actReload->text(), QStringLiteral("X"));
    // A screen reader says what the button does now.
    QCOMPARE(FWindow->ReloadButton->accessibleName(), QStringLiteral("Stop"));
    QTest::mouseClick(FWindow->ReloadButton, Qt::LeftButton);
    QTRY_VERIFY(!FWindow->Loading());
    QTRY_COMPARE(FWindow->actReload->text(), QStringLiteral("R"));
    QCOMPARE(FWindow->ReloadButton->accessibleName(), QStringLiteral("Reload"));

    QVERIFY(FWindow.Load(server.Url("/page")));
    QTRY_COMPARE(FWindow->actReload->text(), QStringLiteral("R"));
    QCOMPARE(server.RequestCount("/page"), 1);
    QTest::mouseClick(FWindow->ReloadButton, Qt::LeftButton);
    QTRY_COMPARE(server.RequestCount("/page"), 2);
    QTRY_VERIFY(!FWindow->Loading());
  }

  void backAndForwardFollowTheHistory() {
    TestHttpServer &server = *FServer;
    server.Route("/one", TestHttpServer::Response{200, "text/html", "<title>one</title>", {}});
    server.Route("/two", TestHttpServer::Response{200, "text/html", "<title>two</title>", {}});
    QVERIFY(FWindow.Load(server.Url("/one")));
    QVERIFY(FWindow.Load(server.Url("/two")));
    QTRY_VERIFY(FWindow->actPrev->isEnabled());
    QVERIFY(!FWindow->actNext->isEnabled());
    QTest::mouseClick(FWindow->BackButton, Qt::LeftButton);
    QTRY_COMPARE(FWindow->edAddress->text(), server.Url("/one"));
    QTRY_VERIFY(FWindow->actNext->isEnabled());
    QTest::mouseClick(FWindow->ForwardButton, Qt::LeftButton);
    QTRY_COMPARE(FWindow->edAddress->text(), server.Url("/two"));
    QTRY_VERIFY(!FWindow->actNext->isEnabled());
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
    QVERIFY(FWindow.Load(server.Url("/opener")));
    const int windows = VisibleTopLevelWindows();
    FWindow.MainPage()->runJavaScript(script);
    QTRY_COMPARE(FWindow->edAddress->text(), server.Url("/target"));
    QTRY_COMPARE(FWindow->windowTitle(), QStringLiteral("target"));
    QCOMPARE(VisibleTopLevelWindows(), windows);
  }

  void popupsToLocalTargetsFromOrdinaryPagesLoadNothing() {
    TestHttpServer &server = *FServer;
    server.Route("/opener", TestHttpServer::Response{200, "text/html", "opener", {}});
    server.Route("/after", TestHttpServer::Response{200, "text/html", "<title>after</title>", {}});
    QVERIFY(FWindow.Load(server.Url("/opener")));
    QStringList addresses;
    connect(FWindow->crm, &TBrowserControl::OnAddressChange, this,
            [&](IBrowser *, IFrame *, const QString &url) { addresses << url; });
    const int windows = VisibleTopLevelWindows();
    // The allowed popup last: once it has loaded, the others have had their turn.
    FWindow.MainPage()->runJavaScript(QStringLiteral(
        "window.open('local://c/'); window.open('file:///etc/'); window.open('/after')"));
    QTRY_COMPARE(FWindow->windowTitle(), QStringLiteral("after"));
    QCOMPARE(addresses, QStringList{server.Url("/after")});
    QCOMPARE(VisibleTopLevelWindows(), windows);
  }

  void enterInTheAddressBoxLoadsTheTypedText() {
    TestHttpServer &server = *FServer;
    server.Route("/typed", TestHttpServer::Response{200, "text/html", "<title>typed</title>", {}});
    const QString typed = server.Url("/typed?q=a%20b&r=1");
    QLineEdit *box = FWindow->edAddress;
    box->setText(typed);
    QSignalSpy returns(box, &QLineEdit::returnPressed);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(server.RequestCount("/typed"), 1);
    // The page's icon may be asked for after it.
    const TestHttpServer::Request *request = server.FirstRequest("/typed");
    QVERIFY(request);
    QCOMPARE(request->target, QByteArray("/typed?q=a%20b&r=1"));
    QCOMPARE(returns.count(), 1);
    QTRY_COMPARE(FWindow->windowTitle(), QStringLiteral("typed"));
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
    FWindow->crm->Load(server.Url("/slow"));
    QTRY_COMPARE(server.RequestCount("/slow"), 1);
    QVERIFY(FWindow->Loading());
    QVERIFY(FWindow->close());
    QVERIFY(!FWindow->isVisible());
    // The window and its page go while the server still holds the page.
    FWindow.Close();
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
  WindowFixture FWindow;
  std::unique_ptr<TestHttpServer> FServer;
};

QUILLMERE_E2E_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
