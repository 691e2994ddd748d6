// SPDX-License-Identifier: MIT
#include "window/processend/processendpage.h"

#include <QTest>

class TestProcessEndPage : public QObject {
  Q_OBJECT

private slots:
  void namesWhatHappenedTheAddressAndTheRemedy_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("happened");
    QTest::newRow("crash") << int(TS_PROCESS_CRASHED) << "The page's process crashed";
    QTest::newRow("kill") << int(TS_PROCESS_WAS_KILLED) << "The page's process was killed";
    QTest::newRow("out of memory") << int(TS_PROCESS_OOM) << "The page's process ran out of memory";
    QTest::newRow("exit code") << int(TS_ABNORMAL_TERMINATION)
                               << "The page's process ended unexpectedly";
  }

  void namesWhatHappenedTheAddressAndTheRemedy() {
    QFETCH(int, status);
    QFETCH(QString, happened);
    const TProcessEnd end{"The page's process", TTerminationStatus(status),
                          "http://example.test/a?b=1", "reload brings the page back"};
    QCOMPARE(ProcessEndStatusText(end),
             happened + " while it showed http://example.test/a?b=1; reload brings the page back.");
    const QString page = ProcessEndPage(end);
    QVERIFY(page.contains("<title>" + happened.toHtmlEscaped() + "</title>"));
    QVERIFY(page.contains("<h1>" + happened.toHtmlEscaped() + "</h1>"));
    QVERIFY(page.contains(">http://example.test/a?b=1<"));
    QVERIFY(page.contains("<p>Reload brings the page back.</p>"));
    // A screen reader reads the heading, then the address, then what to do, in English.
    const qsizetype heading = page.indexOf("<h1>");
    const qsizetype address = page.indexOf(">http://example.test/a?b=1<");
    QVERIFY(heading >= 0 && heading < address && address < page.indexOf("<p>Reload brings"));
    QVERIFY(page.contains("<html lang=\"en\">"));
  }

  // The address comes from the page: it must stay text on the program's page.
  void theAddressCannotAddMarkup() {
    const TProcessEnd end{"The page's process", TS_PROCESS_CRASHED,
                          "http://x.test/\"><script>alert(1)</script>&", "reload"};
    const QString page = ProcessEndPage(end);
    QVERIFY(!page.contains("<script>"));
    QVERIFY(page.contains("http://x.test/&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;&amp;"));
  }
};

QTEST_APPLESS_MAIN(TestProcessEndPage)
#include "tst_processendpage.moc"
