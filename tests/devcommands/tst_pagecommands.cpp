#include "tests/devcommands/browserdecoys.h"
#include "tests/devcommands/mainpagefixture.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"
#include "window/action.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// What a page's markup reads as after parsing and serialising it again.
QString Serialised(QString text) {
  text.replace('&', "&amp;");
  text.replace('<', "&lt;");
  text.replace('>', "&gt;");
  return text;
}

QByteArray LargePage() {
  QByteArray line = "0123456789 abcdefghijklmnopqrstuvwxyz &amp; &lt;tag&gt; &&\n";
  QByteArray body = "<html><body><pre>";
  while (body.size() < 10 * 1024 * 1024)
    body += line;
  return body + "</pre></body></html>";
}

int DarkPixels(const QImage &image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128;
  }
  return dark;
}

} // namespace

class TestPageCommands : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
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

  void init() { QVERIFY(FMain.Open()); }
  void cleanup() { FMain.Close(); }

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
    QTest::newRow("source of 10 MB") << "Source"
                                     << "/large" << QString();
  }

  void viewsShowTheDeliveredSourceOrTextExactly() {
    QFETCH(QString, view);
    QFETCH(QString, path);
    QFETCH(QString, expectedDelivered);
    const QString url = FServer.Url(path);
    QVERIFY(FMain.Load(url));
    const QString delivered = view == "Source" ? FMain.Source() : FMain.Text();
    if (!expectedDelivered.isNull())
      QCOMPARE(delivered, expectedDelivered);

    QSignalSpy ends(FMain.Form().crm, &TBrowserControl::OnLoadEnd);
    QSignalSpy addresses(FMain.Form().crm, &TBrowserControl::OnAddressChange);
    (view == "Source" ? FMain.Form().actGetSource : FMain.Form().actGetText)->trigger();
    QVERIFY(!TMainPageFixture::WaitForNextPage(ends, addresses, url).isEmpty());
    const QString shown = FMain.Source();
    const QString expected = "<html><head></head><body>" + view + ":<pre>" + Serialised(delivered) +
                             "</pre></body></html>";
    QCOMPARE(shown.size(), expected.size());
    QVERIFY(shown == expected);
  }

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
    QVERIFY(FMain.Load(FServer.Url("/running-text")));
    TMainForm &form = FMain.Form();
    for (const QChar step : steps)
      (step == '+' ? form.actZoomIn : step == '-' ? form.actZoomOut : form.actZoomReset)->trigger();
    // Compared in factors: a level of 0 has no relative precision.
    QCOMPARE(1.0 + FMain.Browser()->GetHost()->GetZoomLevel(), 1.0 + level);
  }

  void executeJavaScriptRaisesTheRuntimesAlert() {
    QVERIFY(FMain.Load(FServer.Url("/running-text")));
    QStringList alerts;
    // The alert is modal: answer it from within its own event loop.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&alerts] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        alerts.append(box->text());
        box->accept();
      }
    });
    answer.start(20);
    FMain.Form().actExecuteJS->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(alerts, QStringList{"JavaScript execute works!"}, 30000);
  }

  void printGoesThroughTheDialogToThePrinter() {
    QVERIFY(FMain.Load(FServer.Url("/print")));
    QTemporaryDir dir;
    const QString output = dir.filePath("page.pdf");
    FMain.Form().actPrint->trigger();
    QPrintDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = FMain.Form().findChild<QPrintDialog *>()));
    QTRY_VERIFY(dialog->isVisible());
    // What a user types into the dialog: print to this file.
    auto *fileName = dialog->findChild<QLineEdit *>("filename");
    QVERIFY(fileName);
    fileName->setText(output);
    dialog->accept();

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output) && QFileInfo(output).size() > 0, 60000);
    QPdfDocument pdf;
    QTRY_VERIFY_WITH_TIMEOUT(pdf.load(output) == QPdfDocument::Error::None, 60000);
    QVERIFY(pdf.pageCount() >= 1);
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
    QVERIFY(FMain.Load(FServer.Url("/running-text")));
    QSignalSpy failures(FMain.Form().crm, &TBrowserControl::OnLoadError);
    Action(command)->trigger();
    // No name resolves here: the main browser tries the address, and the address box keeps it.
    QTRY_VERIFY_WITH_TIMEOUT(!failures.isEmpty() && failures.last().at(4).toString() == address,
                             30000);
    QCOMPARE(FMain.Form().edAddress->text(), address);
  }

  // Without a browser these commands neither create one nor show anything.
  void commandsNeedingTheBrowserDoNothingWithoutOne() {
    FMain.Close();
    TMainForm form;
    QVERIFY(!form.crm->Browser());
    // Browsers are installed: only the missing main browser keeps Debug in Chrome from one.
    const TBrowserDecoys decoys;
    QSignalSpy chromeFinished(&form, &TMainForm::ChromeDevToolFinished);
    for (TAction *action :
         {form.actGetSource, form.actGetText, form.actExecuteJS, form.actZoomIn, form.actZoomOut,
          form.actZoomReset, form.actPrint, form.actFileScheme, form.actChromeDevTool})
      action->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(chromeFinished.size(), 1, 30000);
    QCOMPARE(decoys.Running(), QStringList());
    QCoreApplication::processEvents();
    QVERIFY(!form.crm->Browser());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!form.findChild<QPrintDialog *>());
  }

private:
  TAction *Action(const QString &name) {
    return name == "actDoc" ? FMain.Form().actDoc : FMain.Form().actGroup;
  }

  TestHttpServer FServer;
  TMainPageFixture FMain;
};

QUILLMERE_E2E_TEST_MAIN(TestPageCommands)
#include "tst_pagecommands.moc"
