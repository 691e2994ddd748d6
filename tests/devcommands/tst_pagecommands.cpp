// SPDX-License-Identifier: MIT
#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "tests/devcommands/browserdecoys.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "tests/support/loadwatch.h"
#include "tests/support/windowfixture.h"
#include "window/controls/action.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>

namespace {

// What a page's markup reads as after parsing and serialising it again.
QString Serialised(QString text) {
  // The ampersand has to be replaced first. The later steps insert "&lt;" and "&gt;", and their
  // own ampersands would be escaped again: "<" would end as "&amp;lt;".
  text.replace('&', "&amp;");
  text.replace('<', "&lt;");
  text.replace('>', "&gt;");
  return text;
}

// Appends whole lines until the body has reached 10 MiB, so it can overshoot by part of a line.
// Each line mixes escaped signs with bare ampersands; the parser reads both as plain text, so the
// serialised source is not the same as the bytes served.
QByteArray LargePage() {
  QByteArray line = "0123456789 abcdefghijklmnopqrstuvwxyz &amp; &lt;tag&gt; &&\n";
  QByteArray body = "<html><body><pre>";
  while (body.size() < 10 * 1024 * 1024)
    body += line;
  return body + "</pre></body></html>";
}

// Counts the pixels whose grey value is under 128; each comparison adds 0 or 1.
int DarkPixels(const QImage &image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128;
  }
  return dark;
}

} // namespace

// Triggers the main form's page actions against pages from a local HTTP server and checks what the
// browser, the dialogs or the output file then hold. The routes are set once, while each data row
// gets a window of its own from init(), so a row can't see the page an earlier one left behind.
class TestPageCommands : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    // The escaped "&amp;amp;" reads as "&amp;" in the page's text, which the view must escape once
    // more. The escaped "</pre>" would close the view's own pre element if it went in as markup.
    FServer.Route("/running-text",
                  TestHttpServer::Response{200,
                                           "text/html",
                                           "<p>1 &lt; 2 &gt; 0 &amp;&amp; x &amp;amp; y "
                                           "&lt;/pre&gt; z</p>",
                                           {}});
    FServer.Route("/empty", TestHttpServer::Response{200, "text/html", "", {}});
    FServer.Route("/large", TestHttpServer::Response{200, "text/html", LargePage(), {}});
    FServer.Route("/print",
                  TestHttpServer::Response{200,
                                           "text/html",
                                           "<body style='margin:0'><div style='background:#000;"
                                           "width:100%;height:600px'></div></body>",
                                           {}});
  }

  // If the window does not open, Qt Test skips the row's test function.
  void init() { QVERIFY(FWindow.Open()); }
  void cleanup() { FWindow.Close(); }

  // The view page must read, once parsed, exactly as the string the runtime delivered.
  void viewsShowTheDeliveredSourceOrTextExactly_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expectedDelivered");
    QTest::newRow("source of running text")
        << "Source"
        << "/running-text"
        << "<html><head></head><body><p>1 &lt; 2 &gt; 0 &amp;&amp; x &amp;amp; y &lt;/pre&gt; "
           "z</p></body></html>";
    QTest::newRow("text of running text") << "Text"
                                          << "/running-text"
                                          << "1 < 2 > 0 && x &amp; y </pre> z";
    QTest::newRow("empty text") << "Text"
                                << "/empty"
                                << "";
    // The null string marks a row without a fixed expectation: the view is then compared only with
    // what was delivered.
    QTest::newRow("source of 10 MB") << "Source"
                                     << "/large" << QString();
  }

  void viewsShowTheDeliveredSourceOrTextExactly() {
    QFETCH(QString, view);
    QFETCH(QString, path);
    QFETCH(QString, expectedDelivered);
    const QString url = FServer.Url(path);
    QVERIFY(FWindow.Load(url));
    // Fetched before the command is triggered, since afterwards the main frame holds the view page
    // instead.
    const QString delivered = view == "Source" ? Source() : Text();
    if (!expectedDelivered.isNull())
      QCOMPARE(delivered, expectedDelivered);

    // The watch is set up before the trigger so that it can't miss the load.
    LoadWatch viewLoad(FWindow->crm);
    (view == "Source" ? FWindow->actGetSource : FWindow->actGetText)->trigger();
    QVERIFY(viewLoad.Wait(Timeout));
    QVERIFY(FWindow.MainPage()->url() != QUrl(url));
    // Source() now reads the view page, not the page it was made from.
    const QString shown = Source();
    // The parser adds the empty head element. For the empty text this gives "Text:<pre></pre>"
    // inside the body.
    const QString expected = "<html><head></head><body>" + view + ":<pre>" + Serialised(delivered) +
                             "</pre></body></html>";
    // Sizes come first so that a mismatch reports two numbers; the comparison of the strings
    // yields only true or false, even for 10 MB.
    QCOMPARE(shown.size(), expected.size());
    QVERIFY(shown == expected);
  }

  // Each character of a row is one command: "+" zooms in, "-" zooms out, "0" resets. A step is
  // 0.5, so "++0-" goes 0.5, 1.0, 0, -0.5.
  void zoomStepsByHalfLevels_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<double>("level");
    QTest::newRow("in twice") << "++" << 1.0;
    QTest::newRow("out three times") << "---" << -1.5;
    QTest::newRow("in, out") << "+-" << 0.0;
    QTest::newRow("reset after in") << "+++0" << 0.0;
    QTest::newRow("reset after out") << "--0" << 0.0;
    QTest::newRow("out after reset") << "++0-" << -0.5;
  }

  void zoomStepsByHalfLevels() {
    QFETCH(QString, steps);
    QFETCH(double, level);
    QVERIFY(FWindow.Load(FServer.Url("/running-text")));
    TMainForm &form = *FWindow.Form();
    for (const QChar step : steps)
      (step == '+' ? form.actZoomIn : step == '-' ? form.actZoomOut : form.actZoomReset)->trigger();
    // Compared in factors: a level of 0 has no relative precision.
    QCOMPARE(1.0 + FWindow->crm->Browser()->GetHost()->GetZoomLevel(), 1.0 + level);
  }

  // The runtime's own alert runs an event loop of its own: the driver answers from within it.
  void executeJavaScriptRaisesTheRuntimesAlert() {
    QVERIFY(FWindow.Load(FServer.Url("/running-text")));
    // Declared before the driver, whose callback refers to it, and so destroyed after it.
    QStringList alerts;
    DialogDriver<QMessageBox> driver([&alerts](QMessageBox *box, int) {
      alerts.append(box->text());
      // Accepting the box ends the nested event loop that the alert is waiting in.
      box->accept();
    });
    FWindow->actExecuteJS->trigger();
    // The script may run after trigger() has returned, so the list is polled. A second alert would
    // make the lists differ.
    QTRY_COMPARE_WITH_TIMEOUT(alerts, QStringList{"JavaScript execute works!"}, Timeout);
  }

  void printGoesThroughTheDialogToThePrinter() {
    QVERIFY(FWindow.Load(FServer.Url("/print")));
    QTemporaryDir dir;
    const QString output = dir.filePath("page.pdf");
    // Tells a dialog without the "filename" field apart from a print job that failed.
    bool typed = false;
    DialogDriver<QPrintDialog> driver([&](QPrintDialog *dialog, int) {
      // What a user types into the dialog: print to this file.
      if (auto *fileName = dialog->findChild<QLineEdit *>("filename")) {
        fileName->setText(output);
        typed = true;
      }
      // The dialog is accepted even when the field was not found, so the test fails on the check
      // of typed below instead of hanging in an open dialog.
      dialog->accept();
    });
    FWindow->actPrint->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(driver.Count(), 1, Timeout);
    QVERIFY(typed);

    // A file with some bytes in it may still be incomplete, so the load below is also retried
    // until the document parses.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output) && QFileInfo(output).size() > 0, 60000);
    QPdfDocument pdf;
    QTRY_VERIFY_WITH_TIMEOUT(pdf.load(output) == QPdfDocument::Error::None, 60000);
    QVERIFY(pdf.pageCount() >= 1);
    // At 200 by 280 the image has 56000 pixels, so more than 5600 of them must be dark.
    const QImage page = pdf.render(0, QSize(200, 280));
    // The black block covers much of the first page.
    QVERIFY(DarkPixels(page) > page.width() * page.height() / 10);
  }

  void helpLinksOpenInTheMainBrowser_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("address");
    QTest::newRow("documentation") << "actDoc"
                                   << "https://doc.qt.io/qt-6/qtwebengine-index.html";
    QTest::newRow("forum") << "actGroup"
                           << "https://forum.qt.io/";
  }

  void helpLinksOpenInTheMainBrowser() {
    QFETCH(QString, command);
    QFETCH(QString, address);
    QVERIFY(FWindow.Load(FServer.Url("/running-text")));
    // Argument 4 of the signal is the address that failed to load.
    QSignalSpy failures(FWindow->crm, &TBrowserControl::OnLoadError);
    Action(command)->trigger();
    // No name resolves here: the main browser tries the address, and the address box keeps it.
    QTRY_VERIFY_WITH_TIMEOUT(!failures.isEmpty() && failures.last().at(4).toString() == address,
                             30000);
    QCOMPARE(FWindow->edAddress->text(), address);
  }

  // Without a browser these commands neither create one nor show anything. A later command that
  // does make a browser marks the end: once its page has loaded, whatever the commands before it
  // set going, through the event queue or the engine, would have shown.
  void commandsNeedingTheBrowserDoNothingWithoutOne() {
    // Closes the window that init() opened, so that the form below is the only one. cleanup() will
    // call Close() a second time.
    FWindow.Close();
    TMainForm form;
    QVERIFY(!form.crm->Browser());
    // Browsers are installed: only the missing main browser keeps Debug in Chrome from one.
    const TBrowserDecoys decoys;
    // The spies are attached before the first command so that nothing it starts goes unrecorded.
    QSignalSpy chromeFinished(&form, &TMainForm::ChromeDevToolFinished);
    QSignalSpy created(form.crm, &TBrowserControl::OnAfterCreated);
    QSignalSpy failures(form.crm, &TBrowserControl::OnLoadError);
    for (TAction *action :
         {form.actGetSource, form.actGetText, form.actExecuteJS, form.actZoomIn, form.actZoomOut,
          form.actZoomReset, form.actPrint, form.actFileScheme, form.actChromeDevTool})
      action->trigger();
    // The Chrome command reports its end through a signal, so it is waited for; false means that
    // it did not succeed.
    QTRY_COMPARE_WITH_TIMEOUT(chromeFinished.size(), 1, Timeout);
    QCOMPARE(chromeFinished.first().at(0).toBool(), false);
    QVERIFY(!form.crm->Browser());

    LoadWatch markerLoad(form.crm);
    form.actDoc->trigger();
    QVERIFY(markerLoad.Wait(Timeout));
    // One browser in total, the help link's: a browser made late by an earlier command would raise
    // the count.
    QCOMPARE(created.size(), 1);
    // The help link is the first and only address the new browser tried (no name resolves here).
    QStringList addressesTried;
    for (const QList<QVariant> &failure : std::as_const(failures))
      addressesTried.append(failure.at(4).toString());
    QCOMPARE(addressesTried, QStringList{"https://doc.qt.io/qt-6/qtwebengine-index.html"});
    // The zoom commands were dropped, not stored up and applied to the new browser.
    QCOMPARE(1.0 + form.crm->Browser()->GetHost()->GetZoomLevel(), 1.0);
    QCOMPARE(decoys.Running(), QStringList());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!form.findChild<QPrintDialog *>());
    QVERIFY(!form.findChild<QMessageBox *>());
  }

private:
  static constexpr int Timeout = 60000;

  // Any name other than "actDoc" gives actGroup, so a new row in the help link table needs a
  // branch here.
  TAction *Action(const QString &name) {
    return name == "actDoc" ? FWindow->actDoc : FWindow->actGroup;
  }

  // The string the runtime delivers for the main frame's source or text.
  QString Source() { return Delivered(&IFrame::GetSourceProc); }
  QString Text() { return Delivered(&IFrame::GetTextProc); }

  // Turns the callback into a return value by running the event loop until the text arrives. A
  // timeout gives a null string.
  QString Delivered(void (IFrame::*get)(QObject *, IFrame::TStringVisitorProc)) {
    QObject context;
    QString result;
    // A flag of its own is needed because an empty string is a valid delivery, as for the text of
    // "/empty".
    bool delivered = false;
    (FWindow->crm->Browser()->GetMainFrame()->*get)(&context, [&](const QString &text) {
      result = text;
      delivered = true;
    });
    return QTest::qWaitFor([&] { return delivered; }, Timeout) ? result : QString();
  }

  TestHttpServer FServer;
  WindowFixture FWindow;
};

QUILLMERE_E2E_TEST_MAIN(TestPageCommands)
#include "tst_pagecommands.moc"
