// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"
#include "window/controls/panel.h"
#include "window/controls/statusbar.h"
#include "window/find/findbar.h"
#include "window/find/findinpage.h"
#include "window/fullscreen/fullscreen.h"

#include <QSignalSpy>

namespace {

constexpr int Timeout = 30000;

// A button that asks for full screen; the title follows the page's full-screen state.
const QByteArray FullScreenPage =
    "<body style='margin:0'><button id='b' style='width:300px;height:200px' "
    "onclick=\"document.documentElement.requestFullscreen()"
    ".catch(e => document.title = 'refused ' + e.name)\">full screen</button>"
    "<script>document.onfullscreenchange = () => document.title = "
    "document.fullscreenElement ? 'full' : 'not full';</script></body>";

const QPoint Button(150, 100);

} // namespace

class TestFullScreen : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    FServer.Route("/page", TestHttpServer::Response{200, "text/html", FullScreenPage, {}});
  }

  void init() {
    QVERIFY(FWindow.Open());
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.Form()));
    QVERIFY(FWindow.Load(FServer.Url("/page")));
  }
  void cleanup() { FWindow.Close(); }

  void aClickEntersFullScreenAndEscapeLeavesIt() {
    TMainForm &form = *FWindow.Form();
    QVERIFY(form.windowState() & Qt::WindowMaximized);
    QVERIFY(EnterFullScreen());
    QVERIFY(form.windowState() & Qt::WindowFullScreen);
    QVERIFY(!form.Toolbar->isVisible());
    QVERIFY(!form.StatusBar->isVisible());
    QVERIFY(form.crm->isVisible());
    QCOMPARE(FWindow.Evaluate("document.fullscreenElement === document.documentElement"),
             QVariant(true));

    // The page has the focus; the window takes Escape all the same.
    QVERIFY(PageInput()->hasFocus());
    QTest::keyClick(PageInput(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(form.windowTitle(), QStringLiteral("not full"), Timeout);
    QVERIFY(!form.FullScreen()->IsOn());
    QCOMPARE(form.windowState(), Qt::WindowStates(Qt::WindowMaximized));
    QVERIFY(form.Toolbar->isVisible());
    QVERIFY(form.StatusBar->isVisible());
    QCOMPARE(FWindow.Evaluate("document.fullscreenElement === null"), QVariant(true));
  }

  void thePageLeavesFullScreen() {
    TMainForm &form = *FWindow.Form();
    QVERIFY(EnterFullScreen());
    FWindow.Evaluate("document.exitFullscreen(); 0");
    QTRY_VERIFY_WITH_TIMEOUT(!form.FullScreen()->IsOn(), Timeout);
    QCOMPARE(form.windowState(), Qt::WindowStates(Qt::WindowMaximized));
    QVERIFY(form.Toolbar->isVisible());
    QVERIFY(form.StatusBar->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(form.windowTitle(), QStringLiteral("not full"), Timeout);
    // Escape is the page's again.
    QVERIFY(!form.FullScreen()->actExitFullScreen->isEnabled());
  }

  void aPageLoadedInFullScreenLeavesIt() {
    TMainForm &form = *FWindow.Form();
    QVERIFY(EnterFullScreen());
    QVERIFY(FWindow.Load(FServer.Url("/page?next")));
    QTRY_VERIFY_WITH_TIMEOUT(!form.FullScreen()->IsOn(), Timeout);
    QVERIFY(form.Toolbar->isVisible());
    QVERIFY(form.StatusBar->isVisible());
    QCOMPARE(form.windowState(), Qt::WindowStates(Qt::WindowMaximized));
  }

  // Each part comes back as it was: here a window of its own size, with the DevTools pane and the
  // find bar open.
  void theWindowComesBackAsItWas() {
    TMainForm &form = *FWindow.Form();
    form.setWindowState(Qt::WindowNoState);
    const QRect geometry(40, 30, 900, 700);
    form.setGeometry(geometry);
    QTRY_COMPARE(form.geometry(), geometry);
    form.actDevTool->trigger();
    form.FindInPage()->actFind->trigger();
    QVERIFY(form.debug->isVisible());
    QVERIFY(form.FindInPage()->FindBar->isVisible());

    QVERIFY(EnterFullScreen());
    QCOMPARE(form.windowState(), Qt::WindowStates(Qt::WindowFullScreen));
    QVERIFY(!form.debug->isVisible());
    QVERIFY(!form.FindInPage()->FindBar->isVisible());
    QVERIFY(!form.Toolbar->isVisible());
    QVERIFY(!form.StatusBar->isVisible());
    QTest::keyClick(PageInput(), Qt::Key_Escape);
    QVERIFY(!form.FullScreen()->IsOn());
    QCOMPARE(form.windowState(), Qt::WindowStates(Qt::WindowNoState));
    QTRY_COMPARE(form.geometry(), geometry);
    QVERIFY(form.debug->isVisible());
    QVERIFY(form.FindInPage()->FindBar->isVisible());
    QVERIFY(form.Toolbar->isVisible());
    QVERIFY(form.StatusBar->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(form.windowTitle(), QStringLiteral("not full"), Timeout);
  }

  // F12 shows the pane beside the page, so the page leaves full screen first.
  void f12LeavesFullScreenAndShowsThePane() {
    TMainForm &form = *FWindow.Form();
    QVERIFY(EnterFullScreen());
    QTest::keyClick(PageInput(), Qt::Key_F12);
    QVERIFY(!form.FullScreen()->IsOn());
    QVERIFY(form.debug->isVisible());
    QVERIFY(form.Toolbar->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(form.windowTitle(), QStringLiteral("not full"), Timeout);
  }

  // The runtime lets a page have full screen only on a person's click.
  void aScriptWithoutAClickIsRefused() {
    TMainForm &form = *FWindow.Form();
    FWindow.Evaluate(
        "document.documentElement.requestFullscreen().catch(e => document.title = 'refused "
        "' + e.name); 0");
    QTRY_COMPARE_WITH_TIMEOUT(form.windowTitle(), QStringLiteral("refused TypeError"), Timeout);
    QVERIFY(!form.FullScreen()->IsOn());
    QVERIFY(form.Toolbar->isVisible());
  }

private:
  QWidget *PageInput() const { return FWindow->crm->focusProxy()->focusProxy(); }

  // A real click on the page's button, through the window as the windowing system's are.
  bool EnterFullScreen() {
    QWidget *input = PageInput();
    QTest::mouseClick(input->window()->windowHandle(), Qt::LeftButton, {},
                      input->mapTo(input->window(), Button));
    return QTest::qWaitFor([this] { return FWindow->FullScreen()->IsOn(); }, Timeout) &&
           QTest::qWaitFor([this] { return FWindow->windowTitle() == "full"; }, Timeout);
  }

  TestHttpServer FServer;
  WindowFixture FWindow;
};

QUILLMERE_E2E_TEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
