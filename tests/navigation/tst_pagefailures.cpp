// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/loopwatchdog.h"
#include "tests/support/processtree.h"
#include "tests/support/programrun.h"
#include "tests/support/shownpage.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"
#include "window/controls/speedbutton.h"
#include "window/controls/statusbar.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

namespace {

constexpr int Timeout = 30000;

const QByteArray ServedPage = "<title>Served page</title><p>served text</p>";
// Asks the server for /spinning, so that the test knows when the loop begins, then never yields.
const QByteArray SpinningScript = "var request = new XMLHttpRequest();"
                                  "request.open('GET', '/spinning', false);"
                                  "request.send();"
                                  "for (;;) {}";

} // namespace

class TestPageFailures : public QObject {
  Q_OBJECT

private slots:
  void init() {
    FServer = std::make_unique<TestHttpServer>();
    FServer->Route("/page", TestHttpServer::Response{200, "text/html", ServedPage, {}});
    QVERIFY(FWindow.Open());
  }

  void cleanup() {
    FWindow.Close();
    FServer.reset();
  }

  // The process ends once the page has loaded, or while an image of it is still on its way.
  void killedPageProcessShowsTheProgramsPageUntilReload_data() {
    QTest::addColumn<bool>("duringItsLoad");
    QTest::newRow("after its load") << false;
    QTest::newRow("during its load") << true;
  }

  void killedPageProcessShowsTheProgramsPageUntilReload() {
    QFETCH(bool, duringItsLoad);
    const QString url = Url("crashing.test", "/page");
    if (duringItsLoad) {
      FServer->Route("/page", TestHttpServer::Response{
                                  200, "text/html", ServedPage + "<img src='/held.png'>", {}});
      // Only the first load's image is held, so that the reload can finish.
      FServer->Route("/held.png", [this](const TestHttpServer::Request &) {
        TestHttpServer::Response image{200, "image/png", {}, {}};
        image.heldWhole = FServer->RequestCount("/held.png") == 1;
        return image;
      });
      FWindow->crm->Load(url);
      QTRY_COMPARE_WITH_TIMEOUT(FServer->RequestCount("/held.png"), 1, Timeout);
      QTRY_COMPARE_WITH_TIMEOUT(FWindow->windowTitle(), QStringLiteral("Served page"), Timeout);
      QVERIFY(FWindow->Loading());
      QTRY_COMPARE(FWindow->actReload->text(), QStringLiteral("X"));
    } else {
      QVERIFY(FWindow.Load(url));
    }
    const QString caption = FWindow->windowTitle();
    QCOMPARE(caption, QStringLiteral("Served page"));
    QSignalSpy ended(FWindow->crm, &TBrowserControl::OnRenderProcessTerminated);

    QVERIFY(KillRenderProcessOf(FWindow->crm));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, Timeout);
    QCOMPARE(ended.first().at(1).value<TTerminationStatus>(), TS_PROCESS_WAS_KILLED);
    QTRY_VERIFY_WITH_TIMEOUT(ShownText(FWindow->crm).contains("The page's process was killed"),
                             Timeout);
    const QString page = ShownText(FWindow->crm);
    QVERIFY2(page.contains(url) && page.contains("Reload brings the page back."), qPrintable(page));
    QCOMPARE(FWindow->StatusBar->SimpleText(),
             QStringLiteral("The page's process was killed while it showed %1; reload brings "
                            "the page back.")
                 .arg(url));
    QVERIFY(!FWindow->Loading());
    // The window leaves its loading state by itself: no load of the page ends now.
    QTRY_COMPARE(FWindow->actReload->text(), QStringLiteral("R"));
    QCOMPARE(FWindow->edAddress->text(), url);
    QCOMPARE(FWindow->windowTitle(), caption);

    const int requests = FServer->RequestCount("/page");
    QTest::mouseClick(FWindow->ReloadButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(FServer->RequestCount("/page"), requests + 1, Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ShownText(FWindow->crm).contains("served text"), Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->Loading(), Timeout);
    QCOMPARE(FWindow->edAddress->text(), url);
    QCOMPARE(FWindow->windowTitle(), caption);
  }

  void killedDevToolsProcessShowsItsOwnPageAndF12BringsThePaneBack() {
    QVERIFY(FWindow.Load(Url("crashing.test", "/page")));
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.Form()));
    QSignalSpy paneTitles(FWindow->debug, &TBrowserControl::OnTitleChange);
    QTest::keyClick(FWindow.Form(), Qt::Key_F12);
    QTRY_VERIFY_WITH_TIMEOUT(IsDevTools(paneTitles), Timeout);
    QSignalSpy mainEnded(FWindow->crm, &TBrowserControl::OnRenderProcessTerminated);
    QSignalSpy paneEnded(FWindow->debug, &TBrowserControl::OnRenderProcessTerminated);

    QVERIFY(KillRenderProcessOf(FWindow->debug));
    QTRY_COMPARE_WITH_TIMEOUT(paneEnded.count(), 1, Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(
        ShownText(FWindow->debug).contains("The DevTools pane's process was killed"), Timeout);
    QVERIFY(FWindow->StatusBar->SimpleText().startsWith("The DevTools pane's process was killed"));
    QVERIFY(ShownText(FWindow->crm).contains("served text"));
    QCOMPARE(mainEnded.count(), 0);

    QTest::keyClick(FWindow.Form(), Qt::Key_F12);
    QVERIFY(!FWindow->debug->isVisible());
    paneTitles.clear();
    QTest::keyClick(FWindow.Form(), Qt::Key_F12);
    QVERIFY(FWindow->debug->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(IsDevTools(paneTitles), Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!ShownText(FWindow->debug).contains("process was killed"), Timeout);
  }

  // The window's event loop keeps turning, and answers input, while the page spins: a timer of
  // its thread fires throughout; a frozen loop ends the test through the watchdog.
  void neverYieldingPageLeavesTheWindowAnswering() {
    FServer->Route("/spin", TestHttpServer::Response{
                                200, "text/html", "<script>" + SpinningScript + "</script>", {}});
    const LoopWatchdog watchdog;
    FWindow->crm->Load(Url("spinning.test", "/spin"));
    QTRY_COMPARE_WITH_TIMEOUT(FServer->RequestCount("/spinning"), 1, Timeout);

    // The toolbar answers a click while the page spins.
    const int turnsBeforeHome = watchdog.Turns();
    QSignalSpy homeRuns(FWindow->actHome, &QAction::triggered);
    QTest::mouseClick(FWindow->HomeButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(homeRuns.count(), 1, Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(watchdog.Turns() >= turnsBeforeHome + 50, Timeout);

    // F12 shows and hides the pane.
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.Form()));
    const int turnsBeforePane = watchdog.Turns();
    QTest::keyClick(FWindow.Form(), Qt::Key_F12);
    QVERIFY(FWindow->debug->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(watchdog.Turns() >= turnsBeforePane + 50, Timeout);
    QTest::keyClick(FWindow.Form(), Qt::Key_F12);
    QVERIFY(!FWindow->debug->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(watchdog.Turns() >= turnsBeforePane + 100, Timeout);
  }

  void closingWhileThePageNeverYieldsExitsWithZero() {
    // The login page of the service never yields; the service has a host of its own.
    FServer->Route(
        "/login.aspx",
        TestHttpServer::Response{200, "text/html", "<script>" + SpinningScript + "</script>", {}});
    ProgramRun run;
    run.Start(ProgramRun::Environment(FServer->Port()));
    QTRY_COMPARE_WITH_TIMEOUT(FServer->RequestCount("/spinning"), 1, Timeout);
    QVERIFY2(run.CloseAndWait(10000) == 0, run.Diagnostics().constData());
  }

private:
  QString Url(const QString &host, const QString &path) const {
    return QStringLiteral("http://%1:%2%3").arg(host).arg(FServer->Port()).arg(path);
  }

  static bool IsDevTools(const QSignalSpy &titles) {
    return !titles.isEmpty() && titles.last().at(1).toString().startsWith("DevTools");
  }

  WindowFixture FWindow;
  std::unique_ptr<TestHttpServer> FServer;
};

QUILLMERE_E2E_TEST_MAIN(TestPageFailures)
#include "tst_pagefailures.moc"
