// SPDX-License-Identifier: MIT
#include "platform/browser/browsercontrol.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"
#include "window/find/findbar.h"
#include "window/find/findinpage.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

constexpr int Timeout = 30000;

// "fish" four times, "whale" once; the text is large enough to be seen in the view.
const QByteArray FishPage =
    "<body style='margin:0;font:40px monospace'><p>one fish two fish</p><p>red fish blue "
    "FISH</p><p>a whale</p></body>";
const QByteArray OtherPage =
    "<body style='margin:0;font:40px monospace'><p>fish and more fish</p></body>";

QString LocalUrl(const QString &path) {
  return QStringLiteral("local://c") + QString::fromUtf8(QUrl::toPercentEncoding(path, "/"));
}

// The find highlight: yellow on the matches, orange on the active one.
int HighlightedPixels(const QImage &image) {
  int highlighted = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor color = image.pixelColor(x, y);
      highlighted += color.red() > 200 && color.green() > 120 && color.blue() < 80;
    }
  }
  return highlighted;
}

} // namespace

class TestFindInPage : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    FServer.Route("/fish", TestHttpServer::Response{200, "text/html", FishPage, {}});
    FServer.Route("/other", TestHttpServer::Response{200, "text/html", OtherPage, {}});
    FServer.Route("/nothing", TestHttpServer::Response{200, "text/html", "<p>empty sea</p>", {}});
    QVERIFY(FFiles.isValid());
    for (const char *name : {"alpha-report.txt", "beta-report.txt", "gamma.txt"}) {
      QFile file(FFiles.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFile page(FFiles.filePath("fish.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(FishPage);
  }

  void init() {
    QVERIFY(FWindow.Open());
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.Form()));
  }
  void cleanup() { FWindow.Close(); }

  void typingShowsTheMatchCount_data() {
    QTest::addColumn<QString>("page"); // a path of the test server, or "local:" and a file name
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("several, any case") << "/fish"
                                       << "fish"
                                       << "1 of 4";
    QTest::newRow("upper case typed") << "/fish"
                                      << "FISH"
                                      << "1 of 4";
    QTest::newRow("one") << "/fish"
                         << "whale"
                         << "1 of 1";
    QTest::newRow("none") << "/fish"
                          << "zebra"
                          << "no matches";
    QTest::newRow("local page") << "local:fish.html"
                                << "fish"
                                << "1 of 4";
    QTest::newRow("local listing") << "local:"
                                   << "report"
                                   << "1 of 2";
  }

  void typingShowsTheMatchCount() {
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY(FWindow.Load(page.startsWith("local:") ? LocalUrl(FFiles.filePath(page.mid(6)))
                                                   : FServer.Url(page)));
    QVERIFY(!FWindow->FindInPage()->FindBar->isVisible());
    QSignalSpy results(FWindow->crm, &TBrowserControl::OnFindResult);
    OpenFindBar();
    QVERIFY(FWindow->FindInPage()->FindBar->isVisible());
    QVERIFY(FWindow->FindInPage()->FindBar->edFind->hasFocus());
    // Every key searches before any answer can come: the runtime drops the earlier searches.
    QTest::keyClicks(FWindow->FindInPage()->FindBar->edFind, typed);
    QTRY_COMPARE_WITH_TIMEOUT(Matches(), shown, Timeout);
    // Only the last search's answer arrived: the dropped ones did not show as "no matches".
    QCOMPARE(results.size(), 1);
  }

  void enterAndF3GoToTheNextOrPreviousMatchAndWrapAround() {
    QVERIFY(FWindow.Load(FServer.Url("/fish")));
    OpenFindBar();
    QTest::keyClicks(FWindow->FindInPage()->FindBar->edFind, "fish");
    QTRY_COMPARE_WITH_TIMEOUT(Matches(), QStringLiteral("1 of 4"), Timeout);
    struct Step {
      QWidget *target; // null: the find text
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      QString shown;
    };
    const QList<Step> steps = {
        {nullptr, Qt::Key_Return, {}, "2 of 4"},
        {nullptr, Qt::Key_Enter, {}, "3 of 4"},
        {nullptr, Qt::Key_F3, {}, "4 of 4"},
        {nullptr, Qt::Key_Return, {}, "1 of 4"},                // wraps to the first
        {nullptr, Qt::Key_Return, Qt::ShiftModifier, "4 of 4"}, // and back to the last
        {nullptr, Qt::Key_F3, Qt::ShiftModifier, "3 of 4"},
        {PageInput(), Qt::Key_F3, {}, "4 of 4"}, // F3 from the page too
        {PageInput(), Qt::Key_F3, Qt::ShiftModifier, "3 of 4"},
    };
    for (const Step &step : steps) {
      QWidget *target = step.target ? step.target : FWindow->FindInPage()->FindBar->edFind;
      target->setFocus();
      FWindow->FindInPage()->FindBar->lblMatches->setText(QStringLiteral("stale"));
      QTest::keyClick(target, step.key, step.modifiers);
      QTRY_COMPARE_WITH_TIMEOUT(Matches(), step.shown, Timeout);
    }
  }

  void escapeClosesTheBarAndClearsTheHighlight() {
    QVERIFY(FWindow.Load(FServer.Url("/fish")));
    QVERIFY(HighlightedPixels(FWindow->crm->grab().toImage()) == 0);
    OpenFindBar();
    QTest::keyClicks(FWindow->FindInPage()->FindBar->edFind, "fish");
    QTRY_COMPARE_WITH_TIMEOUT(Matches(), QStringLiteral("1 of 4"), Timeout);
    QTRY_VERIFY_WITH_TIMEOUT(HighlightedPixels(FWindow->crm->grab().toImage()) > 0, Timeout);

    QTest::keyClick(FWindow->FindInPage()->FindBar->edFind, Qt::Key_Escape);
    QVERIFY(!FWindow->FindInPage()->FindBar->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(HighlightedPixels(FWindow->crm->grab().toImage()), 0, Timeout);
    // As in browsers, the active match stays selected.
    QCOMPARE(FWindow.Evaluate("window.getSelection().toString()").toString(),
             QStringLiteral("fish"));
    // Opened again, the bar holds the text, ready to be typed over, and no count.
    OpenFindBar();
    QCOMPARE(FWindow->FindInPage()->FindBar->edFind->selectedText(), QStringLiteral("fish"));
    QCOMPARE(Matches(), QString());
  }

  void anEmptyTextClearsCountAndHighlight() {
    QVERIFY(FWindow.Load(FServer.Url("/fish")));
    OpenFindBar();
    QTest::keyClicks(FWindow->FindInPage()->FindBar->edFind, "fish");
    QTRY_VERIFY_WITH_TIMEOUT(HighlightedPixels(FWindow->crm->grab().toImage()) > 0, Timeout);
    QTest::keyClick(FWindow->FindInPage()->FindBar->edFind, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(FWindow->FindInPage()->FindBar->edFind, Qt::Key_Backspace);
    QTRY_COMPARE_WITH_TIMEOUT(HighlightedPixels(FWindow->crm->grab().toImage()), 0, Timeout);
    QCOMPARE(Matches(), QString());
    // Enter on no text neither searches nor says "no matches".
    QSignalSpy results(FWindow->crm, &TBrowserControl::OnFindResult);
    QTest::keyClick(FWindow->FindInPage()->FindBar->edFind, Qt::Key_Return);
    QVERIFY(FWindow->FindInPage()->FindBar->isVisible());
    // A search afterwards answers first: nothing of the empty text came before it.
    QTest::keyClicks(FWindow->FindInPage()->FindBar->edFind, "whale");
    QTRY_COMPARE_WITH_TIMEOUT(Matches(), QStringLiteral("1 of 1"), Timeout);
    QCOMPARE(results.size(), 1);
  }

  // The count follows the page shown: a new page is searched once it has loaded.
  void aPageLoadedWhileTheBarIsOpenIsSearchedAnew() {
    QVERIFY(FWindow.Load(FServer.Url("/fish")));
    OpenFindBar();
    QTest::keyClicks(FWindow->FindInPage()->FindBar->edFind, "fish");
    QTRY_COMPARE_WITH_TIMEOUT(Matches(), QStringLiteral("1 of 4"), Timeout);
    QTest::keyClick(FWindow->FindInPage()->FindBar->edFind, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(Matches(), QStringLiteral("2 of 4"), Timeout);

    QVERIFY(FWindow.Load(FServer.Url("/other")));
    QVERIFY(FWindow->FindInPage()->FindBar->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(Matches(), QStringLiteral("1 of 2"), Timeout);
    QVERIFY(FWindow.Load(FServer.Url("/nothing")));
    QTRY_COMPARE_WITH_TIMEOUT(Matches(), QStringLiteral("no matches"), Timeout);
  }

  // In the DevTools pane the keys are DevTools' own.
  void ctrlFInTheDevToolsPaneIsThePanes() {
    QVERIFY(FWindow.Load(FServer.Url("/fish")));
    FWindow->actDevTool->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        FWindow->debug->focusProxy() && FWindow->debug->focusProxy()->focusProxy(), Timeout);
    QWidget *pane = FWindow->debug->focusProxy()->focusProxy();
    pane->setFocus();
    QTRY_VERIFY(pane->hasFocus());
    QTest::keyClick(pane, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(pane, Qt::Key_F3);
    QVERIFY(!FWindow->FindInPage()->FindBar->isVisible());
    OpenFindBar();
    QVERIFY(FWindow->FindInPage()->FindBar->isVisible());
  }

private:
  // Ctrl+F, with the focus in the page.
  void OpenFindBar() const {
    PageInput()->setFocus();
    QTest::keyClick(PageInput(), Qt::Key_F, Qt::ControlModifier);
  }
  QWidget *PageInput() const { return FWindow->crm->focusProxy()->focusProxy(); }
  QString Matches() const { return FWindow->FindInPage()->FindBar->lblMatches->text(); }

  TestHttpServer FServer;
  QTemporaryDir FFiles;
  WindowFixture FWindow;
};

QUILLMERE_E2E_TEST_MAIN(TestFindInPage)
#include "tst_findinpage.moc"
