// SPDX-License-Identifier: MIT
#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "tests/renderer/hoverpage.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"
#include "window/controls/statusbar.h"

using namespace HoverPage;

// Drives the main form's actDom with a real page and real mouse moves, then feeds the form process
// messages made by hand, to check how a report becomes the text of the status bar.
class TestDomHook : public QObject {
  Q_OBJECT

private slots:
  // The routes serve the whole run, while each test gets a window opened anew. The hover page
  // loads /child into its iframe.
  void initTestCase() {
    TestHttpServer::Response page;
    page.body = Html();
    FServer.Route("/hover", page);
    page.body = ChildHtml();
    FServer.Route("/child", page);
  }

  void init() { QVERIFY(FWindow.Open()); }
  void cleanup() { FWindow.Close(); }

  void hookDomShowsTheElementUnderTheMouse() {
    TMainForm &form = *FWindow.Form();
    QVERIFY(FWindow.Load(FServer.Url("/hover")));
    form.actDom->trigger();
    // The hook arrives asynchronously: real moves between two elements until one shows. No
    // links here: hovering one also brings the runtime's status text (its URL), and the status
    // bar shows whichever comes last.
    QWidget *input = form.crm->focusProxy()->focusProxy();
    // Even attempts go to Other and odd ones to Body, because a mouseover comes only on entering
    // another element: a mouse at rest would give a late hook nothing to report. 50 waits of 200
    // ms make about 10 seconds.
    for (int attempt = 0; attempt < 50; ++attempt) {
      QTest::mouseMove(input, attempt % 2 == 0 ? Other : Body);
      if (QTest::qWaitFor([&] { return form.StatusBar->SimpleText() == OtherPath; }, 200))
        break;
    }
    // The loop also ends when its attempts run out, so success is decided here.
    QCOMPARE(form.StatusBar->SimpleText(), OtherPath);
    QTest::mouseMove(input, Body);
    QTRY_COMPARE(form.StatusBar->SimpleText(), BodyPath);
    QTest::mouseMove(input, Other);
    QTRY_COMPARE(form.StatusBar->SimpleText(), OtherPath);
  }

  void processMessageReport_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("text");
    const QString before = QStringLiteral("before");
    QTest::newRow("mouseover") << "mouseover" << QVariantList{LinkPath} << LinkPath;
    QTest::newRow("empty path clears the text")
        << "mouseover" << QVariantList{QString()} << QString();
    QTest::newRow("no path clears the text") << "mouseover" << QVariantList() << QString();
    // The name has to match exactly; in this row and the two after it the text set beforehand
    // stays.
    QTest::newRow("letter case") << "MouseOver" << QVariantList{LinkPath} << before;
    QTest::newRow("trailing blank") << "mouseover " << QVariantList{LinkPath} << before;
    QTest::newRow("another message") << "visitdom" << QVariantList{LinkPath} << before;
  }

  void processMessageReport() {
    QFETCH(QString, name);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, text);
    TMainForm &form = *FWindow.Form();
    // A text set beforehand tells an ignored message, which leaves it, from one that clears it.
    form.StatusBar->SetSimpleText(QStringLiteral("before"));
    IProcessMessage message(name, arguments);
    // message lives on this stack frame, so the form must be done with it when the emit returns.
    emit form.crm->OnProcessMessageReceived(form.crm->Browser(), PID_RENDERER, &message);
    QCOMPARE(form.StatusBar->SimpleText(), text);
  }

  void hookDomWithoutABrowserDoesNothing() {
    TMainForm form;
    QVERIFY(!form.crm->Browser());
    form.actDom->trigger();
    QVERIFY(!form.crm->Browser());
  }

private:
  TestHttpServer FServer;
  WindowFixture FWindow;
};

QUILLMERE_E2E_TEST_MAIN(TestDomHook)
#include "tst_domhook.moc"
